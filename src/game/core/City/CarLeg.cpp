/*
 * Places both ends of a leg on the road's centre line, then shifts them by the same lane offset,
 * so the drive runs parallel to the road.
 */
#include "City/CarLeg.h"

#include "General/GeneralUtils.h"

namespace Korvani::City {

using General::GeneralUtils;

Engine::Vec2 CarLeg::LaneOffset(Engine::Vec2 from, Engine::Vec2 to, float laneOffset) {
    const Engine::Vec2 right = GeneralUtils::RotateVector2(to - from, -90);
    return StraightMove::NormalizedOrZero(right) * laneOffset;
}

StraightMove CarLeg::Of(const Ends& ends, float laneOffset) {
    const Engine::Vec2 offset = LaneOffset(ends.node0, ends.node1, laneOffset);
    const General::Line road = GeneralUtils::GetLineFrom(ends.node0, ends.node1);
    // On a road from (0,0) to (10,0), a car at (3,2) starts from (3,0) plus the offset.
    const Engine::Vec2 start =
        ends.first ? GeneralUtils::OrthoProjOnLine(ends.car, road) : ends.node0;
    const Engine::Vec2 end =
        ends.last ? GeneralUtils::OrthoProjOnLine(ends.dest, road) : ends.node1;
    return {start + offset, end + offset};
}

}  // namespace Korvani::City
