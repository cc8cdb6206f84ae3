/*
 * Defines the storage that scenes share and resets the house and all-scenes groups for a loaded
 * game, leaving the other groups untouched.
 */
#include "General/SceneParams.h"

namespace Korvani::General {

CharacterCustParams SceneParams::characterCust;
HouseParams SceneParams::house;
AllScenesParams SceneParams::allScenes;
CityParams SceneParams::city;
MainMenuParams SceneParams::mainMenu;

void SceneParams::ResetForLoadedGame() {
    house = HouseParams{};
    allScenes = AllScenesParams{};
    // Must follow the assignment above, which sets the flag back to false.
    allScenes.sleptOrWorkedOrDied = true;
}

}  // namespace Korvani::General
