#include "City/Sidewalk.h"

#include "City/StraightMove.h"
#include "General/GeneralUtils.h"

namespace Korvani::City {

Engine::Vec2 Sidewalk::InFrontOf(Engine::Vec2 building, Engine::Vec2 node1, Engine::Vec2 node2,
                                 float distSidewalkFromMedian) {
    using General::GeneralUtils;
    const Engine::Vec2 foot =
        GeneralUtils::OrthoProjOnLine(building, GeneralUtils::GetLineFrom(node1, node2));
    // A building standing on the road's centre line has no side: the person stands on it too.
    return foot + StraightMove::NormalizedOrZero(building - foot) * distSidewalkFromMedian;
}

}  // namespace Korvani::City
