#pragma once
#include "House/HouseSceneValues.h"
#include "engine/NavMesh.h"

namespace Engine {
class NavAgent;
}

namespace Korvani::HouseRepresentation {
class HouseRepresenter;
}

namespace Korvani::House {

// What the walkable surface of a built house is made of: the floor pieces, with the walls and
// every article marked not walkable, for a walker of the scene's size.
class HouseWalkableSurface {
  public:
    static Engine::NavBuildInput Input(const HouseRepresentation::HouseRepresenter& house,
                                       const HouseSceneValues::AgentValues& agent);
    // Whether the agent's path ends farther from `target` (in x and z) than a player standing to
    // use an article may be: the point lies beyond furniture or walls.
    static bool PathEndsShortOf(const Engine::NavAgent& agent, Engine::Vec3 target);
    static constexpr float kReachTolerance = 0.5f;
};

}  // namespace Korvani::House
