#pragma once
#include <memory>

#include "engine/SceneManager.h"

namespace Korvani::General {
class GameContent;
}

namespace Korvani {

// Registers the game's six scenes ("MainMenu", "Gender", "CharacterCust", "House", "City",
// "HouseBuilding"), makes a scene that fails to start lead back to the main menu with a message
// instead of leaving the player on an empty screen. The app calls it once, before loading
// "MainMenu".
// Every scene reads its content from `content` (a test may hand in a fixture).
void RegisterGameScenes(Engine::SceneManager& scenes,
                        const std::shared_ptr<const General::GameContent>& content);

}  // namespace Korvani
