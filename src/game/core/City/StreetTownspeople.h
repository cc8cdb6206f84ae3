#pragma once
#include <cstddef>
#include <vector>

#include "engine/Math.h"
#include "engine/Random.h"

namespace Korvani::City {

// Who stands in the town's streets and where: townspeople drawn at random, each on the sidewalk
// of a road segment of his own, at a random point along it, on a random side, turned a random
// way. Drawn anew at every start of the town, from the runtime's seeded source, so that a seed
// gives the same street every time.
class StreetTownspeople {
  public:
    static constexpr int kCount = 25;

    struct Segment {
        Engine::Vec2 node1;
        Engine::Vec2 node2;
    };
    struct Placement {
        std::size_t npc;        // index of the townsperson in the catalogue
        Engine::Vec2 position;  // on the sidewalk, world x and z
        int heading;            // degrees, 0 to 359
    };

    // `count` townspeople among `candidates` (catalogue indices, in catalogue order: everyone but
    // the guests riding along), over `segments` (the town's, in its order). No segment carries
    // two, nobody stands twice; with fewer segments or candidates than `count`, as many as there
    // are.
    static std::vector<Placement> Draw(std::vector<Segment> segments,
                                       std::vector<std::size_t> candidates,
                                       float distSidewalkFromMedian, Engine::Random& random,
                                       int count = kCount);
};

}  // namespace Korvani::City
