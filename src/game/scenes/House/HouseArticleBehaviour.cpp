/*
 * Passes a tap to the house controller along with the tapped object; without a controller nothing
 * happens.
 */
#include "House/HouseArticleBehaviour.h"

#include "House/HouseManager.h"

namespace Korvani::House {

void HouseArticleBehaviour::OnTap(const Engine::RaycastHit&) {
    if (HouseManager* manager = houseManager.Get()) {
        manager->ClickedOnHouseArticle(gameObject());
    }
}

}  // namespace Korvani::House
