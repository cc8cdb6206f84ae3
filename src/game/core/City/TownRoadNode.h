#pragma once
#include <cstddef>
#include <vector>

#include "engine/Math.h"

namespace Korvani::City {

// A road node as the town content lists it: where it stands (world x, z) and the nodes it is
// joined to, as indices into the content's node list, in search order.
struct TownRoadNode {
    Engine::Vec2 position;
    std::vector<std::size_t> neighbours;
};

}  // namespace Korvani::City
