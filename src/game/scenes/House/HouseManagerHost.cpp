/*
 * Passes each request straight through houseManager, so that reference must be set before the
 * first call; RemapRefs hands it to the given map.
 */
#include "House/HouseManagerHost.h"

#include "House/HouseManager.h"

namespace Korvani::House {

void HouseManagerHost::ShowHouseBuildingMenu() {
    houseManager->ShowHouseBuildingMenu();
}

void HouseManagerHost::StartInstantiatingGuests() {
    houseManager->StartInstantiatingGuests();
}

void HouseManagerHost::StartRemovingGuests() {
    houseManager->StartRemovingGuests();
}

void HouseManagerHost::RemapRefs(const Engine::RefMap& map) {
    map.Remap(houseManager);
}

}  // namespace Korvani::House
