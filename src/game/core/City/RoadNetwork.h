#pragma once
#include <vector>

#include "City/RoadNode.h"
#include "City/RoadSegment.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace Korvani::City {

// The town's roads as a graph: the segment list, the segment nearest to a point and the
// itinerary of the car. `nodes` is every road node of the town in the town's own order, which
// fixes the order of the segments and breaks ties in the search. Nothing is kept between calls.
//
// A network with no segment, a node that is gone, a link to a node outside `nodes` or a node
// linked to itself throws RoadNetworkError, as does an unreachable destination.
class RoadNetwork {
  public:
    using Nodes = std::vector<Engine::Ref<RoadNode>>;

    // One segment per linked pair of nodes (A-B and B-A are one), in node order, then in the
    // order of each node's neighbours.
    static std::vector<RoadSegment> GetAllRoadSegments(const Nodes& nodes);

    // The segment whose line the point projects onto nearest, among the segments that the
    // projection falls on; the first segment when it falls on none. On equal distances the
    // earlier segment stays.
    static RoadSegment GetNearestRoadSegment(const Nodes& nodes, Engine::Vec2 point);

    // The nodes the car drives through from startSegment (on which it stands) to dest: the
    // shortest path from startSegment.node1 to the destination segment, framed so that it starts
    // with both ends of startSegment (the one driven to first second) and ends with both ends of
    // the destination segment. At least two nodes.
    static std::vector<Engine::Ref<RoadNode>> GetItinerary(const Nodes& nodes,
                                                           const RoadSegment& startSegment,
                                                           Engine::Vec2 dest);
};

}  // namespace Korvani::City
