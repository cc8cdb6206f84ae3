#pragma once
#include "engine/Scene.h"

namespace Korvani::House {

class HouseContent;

// Builds the "House" scene: the player's own house (SceneParams::house.idHouse -1) or a
// townsperson's. Needs the published catalogue and a loaded game. A layout that cannot be built
// throws (HouseRepresentation::HouseLayoutError, a General::SaveFormatError), which the scene
// manager's load-error handler turns into the main menu's message.
void BuildHouseScene(Engine::Scene& scene, const HouseContent& content);

}  // namespace Korvani::House
