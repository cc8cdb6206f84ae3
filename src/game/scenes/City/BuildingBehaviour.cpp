/*
 * Passes a tapped building to its city; without a city the tap does nothing.
 */
#include "City/BuildingBehaviour.h"

#include "City/CityMgr.h"

namespace Korvani::City {

void BuildingBehaviour::OnTap(const Engine::RaycastHit&) {
    if (CityMgr* city = cityMgr.Get())
        city->ClickedOnBuilding(gameObject());
}

}  // namespace Korvani::City
