#pragma once
#include "engine/SceneManager.h"

namespace Korvani {

// Registers the game's six scenes ("MainMenu", "Gender", "CharacterCust", "House", "City",
// "HouseBuilding"), makes a scene that fails to start lead back to the main menu with a message
// instead of leaving the player on an empty screen. The app calls it once, before loading
// "MainMenu".
void RegisterGameScenes(Engine::SceneManager& scenes);

}  // namespace Korvani
