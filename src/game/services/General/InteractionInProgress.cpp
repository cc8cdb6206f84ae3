/*
 * Applies the effects of one running interaction and takes them back. Each step records in a flag
 * what it did, and Undo reads the flags to reverse only that. The figures are looked up afresh at
 * every use, so one that has gone is skipped. The InteractionMgr is held by plain pointer and must
 * outlive this object.
 */
#include "General/InteractionInProgress.h"

#include <string>

#include "City/NPCBehaviour.h"
#include "General/InteractionMgr.h"
#include "General/InteractionTable.h"
#include "engine/Animator.h"
#include "engine/NavAgent.h"

namespace Korvani::General {

namespace {

Engine::Animator* AnimatorOf(const Engine::ObjectRef& figure) {
    Engine::GameObject* object = figure.Get();
    return object ? object->GetComponentInChildren<Engine::Animator>() : nullptr;
}

Engine::NavAgent* WalkerOf(const Engine::ObjectRef& figure) {
    Engine::GameObject* object = figure.Get();
    return object ? object->GetComponent<Engine::NavAgent>() : nullptr;
}

}  // namespace

InteractionInProgress::InteractionInProgress(InteractionMgr& interactions,
                                             Engine::ObjectRef townsperson)
    : interactions_(&interactions), townsperson_(std::move(townsperson)) {}

bool InteractionInProgress::TownspersonPresent() const {
    return InteractionMgr::IsPresent(townsperson_);
}

void InteractionInProgress::QueueWithTownsperson() {
    // The figure is dereferenced unchecked, so it must still be present when this is called.
    turn_ = City::NPCTurn(InteractionMgr::TownspersonOf(*townsperson_));
}

void InteractionInProgress::BlockFloors() {
    floorsBlocked_ = true;
    if (interactions_->setFloorsClickable)
        interactions_->setFloorsClickable(false);
}

void InteractionInProgress::StopPlayerWalker() {
    if (Engine::NavAgent* walker = WalkerOf(interactions_->playerGO)) {
        walker->ResetPath();
        walker->enabled = false;
        // Set only when a walker was found and stopped, so Undo leaves the walker alone otherwise.
        walkerStopped_ = true;
    }
}

void InteractionInProgress::AnimatePlayer(std::string_view parameter) {
    animated_ = true;
    if (Engine::Animator* animator = AnimatorOf(interactions_->playerGO))
        animator->SetBool(std::string(parameter), true);
}

void InteractionInProgress::AnimateTownsperson(std::string_view parameter) {
    animated_ = true;
    if (Engine::Animator* animator = AnimatorOf(townsperson_))
        animator->SetBool(std::string(parameter), true);
}

// Clears every animation parameter in the table for both figures, so there is no need to remember
// which ones were set.
void InteractionInProgress::SwitchOffAnimations() noexcept {
    if (!animated_)
        return;
    if (Engine::Animator* player = AnimatorOf(interactions_->playerGO)) {
        for (std::string_view parameter : InteractionTable::kPlayerAnimations)
            player->SetBool(std::string(parameter), false);
    }
    if (Engine::Animator* townsperson = AnimatorOf(townsperson_)) {
        for (std::string_view parameter : InteractionTable::kTownspersonAnimations)
            townsperson->SetBool(std::string(parameter), false);
    }
}

void InteractionInProgress::Undo() noexcept {
    if (undone_)
        return;
    // Set first, so that a repeated call, such as the destructor's after an explicit Undo, returns
    // at once.
    undone_ = true;
    // Expires the tokens given out by Alive() before anything is taken back, so a delayed step
    // cannot switch an animation on again afterwards.
    alive_.reset();
    InteractionMgr& interactions = *interactions_;
    interactions.StopRoutine(count);
    SwitchOffAnimations();
    Engine::Destroy(entry.Get());
    if (walkerStopped_) {
        if (Engine::NavAgent* walker = WalkerOf(interactions.playerGO))
            walker->enabled = true;
    }
    if (floorsBlocked_ && interactions.setFloorsClickable)
        interactions.setFloorsClickable(true);
    // Released last, so the next interaction with this townsperson is let in only after the
    // figures and the floor have been restored.
    turn_.Release();
}

}  // namespace Korvani::General
