#pragma once
#include <utility>

#include "City/RoadNode.h"
#include "engine/ObjectRef.h"

namespace Korvani::City {

// A straight road between two nodes. Its orientation matters where the city says so: the car
// stands beside node1 -> node2 and drives to node2 first when that is the way.
struct RoadSegment {
    RoadSegment() = default;
    RoadSegment(Engine::Ref<RoadNode> node1_, Engine::Ref<RoadNode> node2_)
        : node1(std::move(node1_)), node2(std::move(node2_)) {}

    Engine::Ref<RoadNode> node1;
    Engine::Ref<RoadNode> node2;
};

}  // namespace Korvani::City
