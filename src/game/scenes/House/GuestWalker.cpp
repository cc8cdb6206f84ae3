/*
 * Moves a party guest in two modes that share one arrived flag. WalkTo and Leave set the
 * destination, and Update then watches the walker each frame until the guest has turned to his
 * heading or, when leaving, his figure is destroyed. A talk holds the walker still in both modes.
 */
#include "House/GuestWalker.h"

#include "City/NPCBehaviour.h"
#include "engine/Animator.h"
#include "engine/GameObject.h"
#include "engine/NavAgent.h"
#include "engine/Runtime.h"

namespace Korvani::House {

namespace {
// Added to the stopping distance, so a walker that halts a hair outside it still counts as
// arrived.
constexpr float kArrivalSlack = 0.01f;
}  // namespace

void GuestWalker::WalkTo(Engine::Vec2 point, float heading) {
    heading_ = heading;
    leaving_ = false;
    arrived_ = false;
    auto* agent = gameObject().GetComponent<Engine::NavAgent>();
    // A point the surface cannot reach leaves the guest standing where he is.
    if (agent == nullptr || !agent->SetDestination({point.x, 0, point.y})) {
        arrived_ = true;
        gameObject().transform.SetRotation(Engine::Quat::Yaw(heading_));
    }
}

void GuestWalker::Leave(Engine::Vec2 door) {
    leaving_ = true;
    arrived_ = false;
    leavingFor_ = 0;
    auto* agent = gameObject().GetComponent<Engine::NavAgent>();
    if (agent == nullptr || !agent->SetDestination({door.x, 0, door.y}))
        Engine::Destroy(&gameObject());
}

bool GuestWalker::HasArrived() const {
    const auto* agent = gameObject().GetComponent<Engine::NavAgent>();
    // No walker or no path counts as arrived, so a guest who cannot move is not waited for.
    return agent == nullptr || !agent->hasPath() ||
           agent->remainingDistance() <= agent->stoppingDistance + kArrivalSlack;
}

void GuestWalker::Update() {
    auto* agent = gameObject().GetComponent<Engine::NavAgent>();
    // A guest talked to on his way in stops for the talk, then goes on to his place.
    const auto* townsperson = gameObject().GetComponent<City::NPCBehaviour>();
    const bool talking = townsperson != nullptr && !townsperson->pendingActions.empty();
    if (agent != nullptr)
        agent->isStopped = talking;
    if (Engine::Animator* animator = gameObject().GetComponentInChildren<Engine::Animator>())
        animator->SetFloat("Move", agent && !arrived_ ? agent->velocity().Length() : 0.0f);
    if (arrived_)
        return;
    if (leaving_) {
        const Engine::Runtime* runtime = GetRuntime();
        // The time goes on during a talk as well, so the limit of 20 seconds holds even then.
        leavingFor_ += runtime ? static_cast<float>(runtime->time.deltaTime) : 0.0f;
        if (HasArrived() || leavingFor_ >= kMaxLeavingSeconds) {
            arrived_ = true;
            Engine::Destroy(&gameObject());
        }
        return;
    }
    // A talk may stop him close to his place, so arriving waits until it ends.
    if (!talking && HasArrived()) {
        arrived_ = true;
        gameObject().transform.SetRotation(Engine::Quat::Yaw(heading_));
    }
}

}  // namespace Korvani::House
