#pragma once
#include "engine/Math.h"

namespace Korvani::City {

// Where a person stands in front of a building: on the sidewalk of the building's side of the
// road whose line runs through node1 and node2, level with the building.
class Sidewalk {
  public:
    static Engine::Vec2 InFrontOf(Engine::Vec2 building, Engine::Vec2 node1, Engine::Vec2 node2,
                                  float distSidewalkFromMedian);
};

}  // namespace Korvani::City
