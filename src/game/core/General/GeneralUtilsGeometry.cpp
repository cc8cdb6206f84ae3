// Plane geometry of the town: the car, the player and the townspeople are placed beside the
// roads with these, so their constants are the game's own and must not be "improved".
#include <algorithm>
#include <cmath>
#include <limits>

#include "General/GeneralUtils.h"

namespace Korvani::General {

namespace {
constexpr float kDegToRad = 0.017453292f;
constexpr float kRadToDeg = 57.29578f;
constexpr float kOnSegmentDegrees = 0.04f;
// Below this the angle of two vectors is taken as 0 (one of them is too short to have one).
constexpr float kShortVectors = 1e-15f;

float Dot(Engine::Vec2 a, Engine::Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

// The angle between two vectors in degrees, 0 to 180.
float AngleDegrees(Engine::Vec2 from, Engine::Vec2 to) {
    const float d = std::sqrt(Dot(from, from) * Dot(to, to));
    if (d < kShortVectors)
        return 0;
    const float c = std::clamp(Dot(from, to) / d, -1.0f, 1.0f);
    return std::acos(c) * kRadToDeg;
}
}  // namespace

Engine::Vec2 GeneralUtils::RotateVector2(Engine::Vec2 v, float degrees) {
    const float r = degrees * kDegToRad;
    const float c = std::cos(r);
    const float s = std::sin(r);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

Line GeneralUtils::GetLineFrom(Engine::Vec2 a, Engine::Vec2 b) {
    if (a.x == b.x)
        return {a.x, std::numeric_limits<float>::infinity()};
    const float m = (b.y - a.y) / (b.x - a.x);
    return {m, a.y - a.x * m};
}

Engine::Vec2 GeneralUtils::OrthoProjOnLine(Engine::Vec2 point, Line line) {
    if (line.IsVertical())
        return {line.m, point.y};
    if (line.m == 0)
        return {point.x, line.b};
    const float m = line.m;
    const float k = -1 / m;  // slope of the perpendicular
    const float y = (point.y - point.x * k - line.b * k / m) / (1 - k / m);
    return {(y - line.b) / m, y};
}

bool GeneralUtils::PointIsOnSegment(Engine::Vec2 point, Engine::Vec2 segmentP1,
                                    Engine::Vec2 segmentP2) {
    const Engine::Vec2 v = point - segmentP1;
    if (AngleDegrees(v, segmentP2 - segmentP1) >= kOnSegmentDegrees)
        return false;
    return v.Length() < (segmentP1 - segmentP2).Length();
}

}  // namespace Korvani::General
