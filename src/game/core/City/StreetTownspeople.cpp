/*
 * Places people in rounds, each drawing a segment and a candidate that are taken out of their
 * lists, so neither can come up again. The order of the random draws (segment, point along it,
 * candidate, side, heading) is part of the result: changing it changes the street a seed gives.
 */
#include "City/StreetTownspeople.h"

#include <algorithm>

#include "City/StraightMove.h"
#include "General/GeneralUtils.h"

namespace Korvani::City {

namespace {

// Draws an index into a list of n > 0 entries and takes that entry out of the list.
template <class T>
T TakeAtRandom(std::vector<T>& list, Engine::Random& random) {
    const auto i = static_cast<std::size_t>(random.Range(0, static_cast<int>(list.size()) - 1));
    T taken = list[i];
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
    return taken;
}

}  // namespace

std::vector<StreetTownspeople::Placement> StreetTownspeople::Draw(
    std::vector<Segment> segments, std::vector<std::size_t> candidates,
    float distSidewalkFromMedian, Engine::Random& random, int count) {
    using General::GeneralUtils;
    // A negative count is raised to 0 before the cast, which would otherwise make it a huge
    // number.
    const std::size_t n = std::min(
        {static_cast<std::size_t>(std::max(count, 0)), segments.size(), candidates.size()});
    std::vector<Placement> placements;
    placements.reserve(n);
    for (std::size_t k = 0; k < n; ++k) {
        const Segment segment = TakeAtRandom(segments, random);
        const Engine::Vec2 along = segment.node2 - segment.node1;
        const Engine::Vec2 dirN = StraightMove::NormalizedOrZero(along);
        const float at = random.RangeFloat(0, along.Length());
        const std::size_t npc = TakeAtRandom(candidates, random);
        const float turn = random.Range(0, 1) == 0 ? 90.0f : -90.0f;
        const Engine::Vec2 side =
            StraightMove::NormalizedOrZero(GeneralUtils::RotateVector2(along, turn));
        // With nodes (0, 0) and (10, 0), at = 4 and a sidewalk distance of 3, the person stands at
        // (4, 3) or (4, -3).
        const Engine::Vec2 position = segment.node1 + dirN * at + side * distSidewalkFromMedian;
        placements.push_back({npc, position, random.Range(0, 359)});
    }
    return placements;
}

}  // namespace Korvani::City
