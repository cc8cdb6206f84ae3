#pragma once
#include "City/StraightMove.h"
#include "engine/Math.h"

namespace Korvani::City {

// One leg of the car's drive, from node0 to node1 of its itinerary, in the right-hand lane
// (laneOffset from the road's centre line). The first leg starts level with the car, the last one
// ends level with the destination; the others run from node to node. The car therefore leaves
// the kerb where it stood and stops beside its destination, turning round within its lane when
// the destination lies behind it on the same road.
class CarLeg {
  public:
    struct Ends {
        Engine::Vec2 node0, node1;
        Engine::Vec2 car;   // where the car stands as the leg begins
        Engine::Vec2 dest;  // the point the whole drive goes to
        bool first = false;
        bool last = false;  // the itinerary's last pair of nodes
    };

    static StraightMove Of(const Ends& ends, float laneOffset);
    // The offset of the right-hand lane of a road driven from `from` to `to`.
    static Engine::Vec2 LaneOffset(Engine::Vec2 from, Engine::Vec2 to, float laneOffset);
};

}  // namespace Korvani::City
