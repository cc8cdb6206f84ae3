/*
 * Passes a tap on a floor piece to the house building manager, if there is one.
 */
#include "HouseBuilding/FloorHBListener.h"

#include "HouseBuilding/HBManager.h"

namespace Korvani::HouseBuilding {

void FloorHBListener::OnTap(const Engine::RaycastHit&) {
    if (HBManager* manager = HBMan.Get())
        manager->ClickedOnFloor(gameObject());
}

}  // namespace Korvani::HouseBuilding
