#include "House/HouseArticleBehaviour.h"

#include "House/HouseManager.h"

namespace Korvani::House {

void HouseArticleBehaviour::Tapped() {
    if (HouseManager* manager = houseManager.Get()) {
        manager->ClickedOnHouseArticle(gameObject());
    }
}

}  // namespace Korvani::House
