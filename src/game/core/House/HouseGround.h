#pragma once
#include "House/HouseSceneValues.h"
#include "engine/Scene.h"

namespace Korvani::House {

// The lawn a house stands on, in the house and in house building: seen, never walked on, tapped or
// built on. Wide enough that no camera the player can set shows its edge.
class HouseGround {
  public:
    static Engine::GameObject& Create(Engine::Scene& scene, const HouseSceneValues& values);
};

}  // namespace Korvani::House
