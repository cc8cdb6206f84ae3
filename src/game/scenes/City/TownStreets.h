#pragma once
#include <vector>

#include "City/TownContent.h"
#include "engine/MeshRenderer.h"

namespace Korvani::City {

// The streets drawn from the road network, so that they always agree with it: sidewalks, the
// asphalt with its centre-line dashes, rounded joins where roads meet or bend, zebra crossings
// at junctions and lamps along every road. Everything flat lies just above the ground in fixed
// layers (sidewalks, asphalt, markings) so that overlapping pieces never flicker.
class TownStreets {
  public:
    // Parts in world space.
    static std::vector<Engine::MeshPart> Surface(const TownContent& town);
    static std::vector<Engine::MeshPart> Lamps(const TownContent& town);
};

}  // namespace Korvani::City
