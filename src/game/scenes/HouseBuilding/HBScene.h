#pragma once
#include "engine/Scene.h"

namespace Korvani::House {
class HouseContent;
}

namespace Korvani::HouseBuilding {

// Builds the "HouseBuilding" scene: the player's own house (GameData::playerHouse) on the
// placement grid under the house's camera, its controller "House Building Manager" with the goal
// windows, and the menus (HBPanels). Needs the published catalogue and a loaded game. A layout that
// cannot be built throws HouseRepresentation::HouseLayoutError in the key "PlayerHouse", which
// the scene registry turns into the main menu's message.
void BuildHouseBuildingScene(Engine::Scene& scene, const House::HouseContent& content);

}  // namespace Korvani::HouseBuilding
