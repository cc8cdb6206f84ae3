/*
 * Answers distance and overlap questions about a turned rectangle on the ground. The constructor
 * derives two unit axes from the yaw, and the queries project onto them instead of turning points
 * back. Clears tries a cheap circle test before the exact DistanceToSegment, which combines the
 * corner, containment and crossing tests.
 */
#include "City/TownFootprint.h"

#include <algorithm>
#include <cmath>

namespace Korvani::City {

namespace {

using Engine::Vec2;

float Dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

bool SegmentsCross(Vec2 a, Vec2 b, Vec2 c, Vec2 d) {
    const float d1 = Cross(b - a, c - a), d2 = Cross(b - a, d - a);
    const float d3 = Cross(d - c, a - c), d4 = Cross(d - c, b - c);
    // Zero counts as the negative side, so a touching end can register as a crossing.
    return ((d1 > 0) != (d2 > 0)) && ((d3 > 0) != (d4 > 0));
}

// Half the extent of the rectangle along a unit axis.
float Radius(Vec2 half, Vec2 axisX, Vec2 axisZ, Vec2 along) {
    return half.x * std::fabs(Dot(axisX, along)) + half.y * std::fabs(Dot(axisZ, along));
}

}  // namespace

TownFootprint::TownFootprint(Vec2 center, Vec2 halfSize, float yawDegrees)
    : center_(center), half_(halfSize) {
    // Quat::Yaw turns the model's +x to (cos, -sin) and its +z to (sin, cos) on the ground.
    const float r = yawDegrees * Engine::kDegToRad;
    axisX_ = {std::cos(r), -std::sin(r)};
    axisZ_ = {std::sin(r), std::cos(r)};
}

std::array<Vec2, 4> TownFootprint::Corners() const {
    const Vec2 x = axisX_ * half_.x, z = axisZ_ * half_.y;
    // Listed in order around the rectangle, so neighbours in the array share an edge.
    return {center_ - x - z, center_ + x - z, center_ + x + z, center_ - x + z};
}

bool TownFootprint::Contains(Vec2 point) const {
    const Vec2 d = point - center_;
    return std::fabs(Dot(d, axisX_)) <= half_.x && std::fabs(Dot(d, axisZ_)) <= half_.y;
}

float TownFootprint::PointToSegment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    const float len2 = Dot(ab, ab);
    // Clamping keeps the nearest point on the segment. A segment of zero length is measured as the
    // point a.
    const float t = len2 > 0 ? std::clamp(Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return Engine::Distance(p, a + ab * t);
}

bool TownFootprint::Clears(Vec2 a, Vec2 b, float clearance) const {
    // Half the diagonal reaches every corner: with half sizes 3 and 4 and a clearance of 2, a
    // centre 7 away is enough.
    if (PointToSegment(center_, a, b) >= half_.Length() + clearance)
        return true;
    return DistanceToSegment(a, b) >= clearance;
}

float TownFootprint::DistanceToSegment(Vec2 a, Vec2 b) const {
    // A segment wholly inside crosses no edge, so the loop alone would miss it.
    if (Contains(a) || Contains(b))
        return 0;
    const std::array<Vec2, 4> c = Corners();
    float best = 1e30f;
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec2 p = c[i], q = c[(i + 1) % 4];
        if (SegmentsCross(a, b, p, q))
            return 0;
        best = std::min(
            {best, PointToSegment(p, a, b), PointToSegment(a, p, q), PointToSegment(b, p, q)});
    }
    return best;
}

bool TownFootprint::Overlaps(const TownFootprint& other, float margin) const {
    const Vec2 d = other.center_ - center_;
    for (const Vec2 axis : {axisX_, axisZ_, other.axisX_, other.axisZ_}) {
        const float gap = std::fabs(Dot(d, axis)) - Radius(half_, axisX_, axisZ_, axis) -
                          Radius(other.half_, other.axisX_, other.axisZ_, axis);
        // Overlap up to the margin is tolerated: half widths 2 and 3 with centres 4.8 apart give
        // -0.2, which passes as separate for a margin of 0.25.
        if (gap >= -margin)
            return false;  // a separating axis
    }
    return true;
}

}  // namespace Korvani::City
