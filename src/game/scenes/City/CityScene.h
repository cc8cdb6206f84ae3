#pragma once
#include "engine/Scene.h"

namespace Korvani::City {

class TownContent;

// Builds the "City" scene: the town's world, the camera, the interface and the controller
// "City Mgr" with every field wired, then sets it up. Needs the published catalogue and a loaded
// game; the player stands in front of the building at SceneParams::city.currentBuildingPos.
void BuildCityScene(Engine::Scene& scene, const TownContent& town);

}  // namespace Korvani::City
