/*
 * Passes a tap on an article to the house building manager, if there is one.
 */
#include "HouseBuilding/HBHouseArticleBehaviour.h"

#include "HouseBuilding/HBManager.h"

namespace Korvani::HouseBuilding {

void HBHouseArticleBehaviour::OnTap(const Engine::RaycastHit&) {
    if (HBManager* manager = HBMan.Get())
        manager->ClickedOnHouseArticle(gameObject());
}

}  // namespace Korvani::HouseBuilding
