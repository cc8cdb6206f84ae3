#pragma once
#include "House/HouseSceneValues.h"
#include "engine/NavMesh.h"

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
};

}  // namespace Korvani::House
