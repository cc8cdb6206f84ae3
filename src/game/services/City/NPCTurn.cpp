/*
 * Ties one queue ticket to the life of an object. The queued action only raises a shared flag, so
 * the holder learns of its turn by asking Granted, and the destructor and move assignment both
 * give the place up through Release.
 */
#include "City/NPCTurn.h"

#include <utility>

#include "City/NPCBehaviour.h"

namespace Korvani::City {

NPCTurn::NPCTurn(NPCBehaviour& townsperson)
    : townsperson_(Engine::RefTo(&townsperson)), granted_(std::make_shared<bool>(false)) {
    // The action captures the flag and not this object, which may be moved or destroyed before the
    // turn comes.
    ticket_ = townsperson.AddPendingAction([granted = granted_] { *granted = true; });
}

NPCTurn::~NPCTurn() {
    Release();
}

NPCTurn::NPCTurn(NPCTurn&& other) noexcept
    : townsperson_(std::exchange(other.townsperson_, {})),
      ticket_(std::exchange(other.ticket_, 0)),
      granted_(std::move(other.granted_)) {}

NPCTurn& NPCTurn::operator=(NPCTurn&& other) noexcept {
    if (this != &other) {
        // The place held so far is given up first; otherwise its ticket would be overwritten and
        // its entry would block the queue.
        Release();
        townsperson_ = std::exchange(other.townsperson_, {});
        ticket_ = std::exchange(other.ticket_, 0);
        granted_ = std::move(other.granted_);
    }
    return *this;
}

void NPCTurn::Release() {
    if (ticket_ == 0)
        return;
    // Cleared before Withdraw, which may start another interaction at once, so a second Release
    // does nothing.
    const std::uint64_t ticket = std::exchange(ticket_, 0);
    if (NPCBehaviour* townsperson = townsperson_.Get())
        townsperson->Withdraw(ticket);
}

}  // namespace Korvani::City
