/*
 * Tells when a straight move is over, steps it forward and turns directions into headings; no
 * progress is stored, so the caller passes the position in.
 */
#include "City/StraightMove.h"

#include <algorithm>
#include <cmath>

namespace Korvani::City {

namespace {
constexpr float kNoLength = 1e-5f;
constexpr float kRadToDeg = 57.29578f;
}  // namespace

bool StraightMove::GoesOn(Engine::Vec2 position) const {
    return Engine::Distance(start, position) < Length();
}

Engine::Vec2 StraightMove::Advanced(Engine::Vec2 position, float distance) const {
    return position + NormalizedOrZero(Direction()) * distance;
}

float StraightMove::HeadingOf(Engine::Vec2 direction) {
    const float length = direction.Length();
    if (length == 0)
        return 0;
    // Rounding can push the ratio just past 1, where acos gives NaN.
    const float cosine = std::clamp(direction.y / length, -1.0f, 1.0f);
    const float angle = std::acos(cosine) * kRadToDeg;
    // acos yields 0 to 180 only, so x picks the side: (-1, 0) gives -90.
    return direction.x >= 0 ? angle : -angle;
}

Engine::Vec2 StraightMove::NormalizedOrZero(Engine::Vec2 v) {
    const float length = v.Length();
    return length > kNoLength ? v / length : Engine::Vec2{};
}

}  // namespace Korvani::City
