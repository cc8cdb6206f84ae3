#pragma once
#include <cstdint>
#include <memory>

#include "engine/ObjectRef.h"

namespace Korvani::City {

class NPCBehaviour;

// One interaction's place in a townsperson's queue, for as long as this object lives: its turn
// comes once every earlier interaction with the townsperson has ended; it leaves the queue when
// destroyed, so an interaction that ends, or one dropped with the scene, never keeps the
// townsperson. A townsperson whose figure is gone takes its queue along: nothing to leave then.
// Movable, not copyable.
class NPCTurn {
  public:
    NPCTurn() = default;
    // Queues an interaction with the townsperson (its turn at once when the townsperson is free).
    explicit NPCTurn(NPCBehaviour& townsperson);
    ~NPCTurn();
    NPCTurn(NPCTurn&& other) noexcept;
    NPCTurn& operator=(NPCTurn&& other) noexcept;
    NPCTurn(const NPCTurn&) = delete;
    NPCTurn& operator=(const NPCTurn&) = delete;

    bool Granted() const { return granted_ && *granted_; }
    // Ends the interaction's part in the queue now (the destructor then does nothing); the
    // townsperson's next interaction, if any, starts.
    void Release();

  private:
    Engine::Ref<NPCBehaviour> townsperson_;
    std::uint64_t ticket_ = 0;
    std::shared_ptr<bool> granted_;  // set by the townsperson's queue, which may outlive this
};

}  // namespace Korvani::City
