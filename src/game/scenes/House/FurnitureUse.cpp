/*
 * Takes back what a furniture action changed in the house, once, whether asked to or on
 * destruction.
 */
#include "House/FurnitureUse.h"

#include "House/HouseManager.h"
#include "engine/Animator.h"
#include "engine/NavAgent.h"

namespace Korvani::House {

void FurnitureUse::Undo() noexcept {
    if (undone_)
        return;
    // Set before the work, so a call made during it returns at once.
    undone_ = true;
    HouseManager& house = *house_;
    // Without inUse the player never reached the article, so the action flags, walker and pose are
    // left alone.
    if (inUse) {
        house.actionOccuring = false;
        house.articleInUse = nullptr;
        house.ShowUIActionEnded();
    }
    Engine::Destroy(entry.Get());
    Engine::Destroy(extra.Get());
    if (playsMiniGame)
        house.EndMiniGame();
    if (inUse) {
        if (Engine::NavAgent* agent = house.PlayerAgent())
            agent->enabled = true;
        if (Engine::Animator* animator = house.PlayerAnimator();
            animator && !animationSwitch.empty())
            animator->SetBool(animationSwitch, false);
    }
    house.canClickOnFloor = true;
    for (auto it = reservations.rbegin(); it != reservations.rend(); ++it)
        it->Release();
    reservations.clear();
}

}  // namespace Korvani::House
