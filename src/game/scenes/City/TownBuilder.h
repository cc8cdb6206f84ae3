#pragma once
#include "City/TownContent.h"
#include "City/TownObjects.h"
#include "engine/Scene.h"

namespace Korvani::City {

// Builds the town's static world into a scene from the town content, under one root "Town":
//
//   Town
//   ├── Ground          grass, lawns, ponds, car parks
//   ├── Streets         sidewalks, asphalt, dashes, zebra crossings
//   ├── Street Lamps
//   ├── Road Nodes      "Road Node 0" ... with their RoadNode, in the town's order
//   ├── Buildings       "playerHouse", "SimpleFood" ... "NPCHouse 0" ... "Building 0" ...
//   └── Decorations     trees, benches, parked cars ...
//
// Every building stands at its place facing its road, with a box collider so that a click can
// hit it; the buildings with a use carry their signs. No camera and no controller: the city
// scene adds those and wires the returned objects into its fields.
class TownBuilder {
  public:
    static TownObjects Build(Engine::Scene& scene, const TownContent& town);
};

}  // namespace Korvani::City
