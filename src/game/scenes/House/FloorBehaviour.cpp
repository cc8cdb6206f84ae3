/*
 * Sends the player to a tapped floor point, but only while the house allows it and his walker is
 * enabled. His own height replaces the hit's, so the target stays at his level.
 */
#include "House/FloorBehaviour.h"

#include "House/HouseManager.h"
#include "engine/NavAgent.h"

namespace Korvani::House {

void FloorBehaviour::OnTap(const Engine::RaycastHit& hit) {
    HouseManager* manager = houseManager.Get();
    if (manager == nullptr || !manager->canClickOnFloor)
        return;
    if (Engine::NavAgent* agent = manager->PlayerAgent(); agent && agent->enabled) {
        agent->SetDestination(
            {hit.point.x, manager->playerGO->transform.Position().y, hit.point.z});
    }
}

}  // namespace Korvani::House
