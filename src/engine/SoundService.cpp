/*
 * Ties a looped effect to a movable handle that stops it through a weak reference to its service.
 */
#include "engine/SoundService.h"

#include <utility>

namespace Engine {

SoundLoop SoundService::Loop(std::string_view effect) {
    const int id = StartLoop(effect);
    return SoundLoop(weak_from_this(), id);
}

SoundLoop& SoundLoop::operator=(SoundLoop&& other) noexcept {
    if (this != &other) {
        // The loop held so far must end before its id is overwritten.
        Stop();
        service_ = std::move(other.service_);
        id_ = std::exchange(other.id_, -1);
    }
    return *this;
}

void SoundLoop::Stop() noexcept {
    if (id_ < 0)
        return;
    // A service already gone needs no stop.
    if (std::shared_ptr<SoundService> service = service_.lock())
        service->StopLoop(id_);
    id_ = -1;
    service_.reset();
}

}  // namespace Engine
