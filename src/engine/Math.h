/*
 * Supplies the vector, rotation, colour, rectangle and box arithmetic, nearly all of it inline.
 * The pieces build on each other: Normalized feeds AngleAxis, which makes the rotations of Euler
 * and Yaw, and RotateTowardsYaw reads a heading with YawDegrees and builds a new one with Yaw.
 * Angles are passed in degrees and become radians only for the trigonometric calls.
 */
#pragma once
#include <algorithm>
#include <cmath>

// Small value types for positions, directions, rotations and colours.
namespace Engine {

inline constexpr float kPi = 3.14159265358979323846f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}
    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    // Exact comparison without a tolerance, so results of different calculations may differ by
    // rounding.
    constexpr bool operator==(const Vec2&) const = default;
    Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    constexpr Vec3() = default;
    constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator-() const { return {-x, -y, -z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
    constexpr bool operator==(const Vec3&) const = default;
    Vec3& operator+=(Vec3 o) { return *this = *this + o; }
    Vec3& operator-=(Vec3 o) { return *this = *this - o; }
    float Length() const { return std::sqrt(x * x + y * y + z * z); }
    // A length of 1e-12 or less gives the zero vector instead of a division by almost nothing. (0,
    // 3, 4) has length 5 and gives (0, 0.6, 0.8).
    Vec3 Normalized() const {
        float len = Length();
        return len > 1e-12f ? *this / len : Vec3{};
    }
};

constexpr Vec3 Scale(Vec3 a, Vec3 b) {
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
constexpr float Dot(Vec3 a, Vec3 b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
// The order matters: x cross y is (0, 0, 1), y cross x is (0, 0, -1).
constexpr Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Distance(Vec3 a, Vec3 b) {
    return (a - b).Length();
}
inline float Distance(Vec2 a, Vec2 b) {
    return (a - b).Length();
}
// t is not clamped, so values outside 0 to 1 run past the ends: from 0 to 10, t = 1.5 gives 15.
constexpr Vec3 Lerp(Vec3 a, Vec3 b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

// Unit quaternion. Euler angles are degrees, applied Z, then X, then Y (yaw last), as a
// ground-plane game expects: a heading is a rotation about the vertical axis.
struct Quat {
    float w = 1, x = 0, y = 0, z = 0;
    constexpr bool operator==(const Quat&) const = default;

    static Quat Identity() { return {}; }
    // Takes half the angle because a quaternion acts twice in a rotation. A zero axis leaves only
    // w, which Rotate treats as no turn.
    static Quat AngleAxis(float degrees, Vec3 axis) {
        Vec3 n = axis.Normalized();
        float half = degrees * kDegToRad * 0.5f;
        float s = std::sin(half);
        return {std::cos(half), n.x * s, n.y * s, n.z * s};
    }
    static Quat Euler(float xDeg, float yDeg, float zDeg) {
        // The rightmost factor acts first, so reordering the factors changes the resulting
        // rotation.
        return AngleAxis(yDeg, {0, 1, 0}) * AngleAxis(xDeg, {1, 0, 0}) * AngleAxis(zDeg, {0, 0, 1});
    }
    static Quat Yaw(float degrees) { return AngleAxis(degrees, {0, 1, 0}); }

    // (a * b) rotates by b first and then by a; the product does not commute.
    constexpr Quat operator*(Quat o) const {
        return {w * o.w - x * o.x - y * o.y - z * o.z, w * o.x + x * o.w + y * o.z - z * o.y,
                w * o.y - x * o.z + y * o.w + z * o.x, w * o.z + x * o.y - y * o.x + z * o.w};
    }
    // Undoes the rotation only while the quaternion has unit length.
    constexpr Quat Conjugate() const { return {w, -x, -y, -z}; }
    // Gives the same result as q * v * conjugate(q) for a unit quaternion, with two cross
    // products. Yaw(90) turns (0, 0, 1) into (1, 0, 0).
    constexpr Vec3 Rotate(Vec3 v) const {
        Vec3 u{x, y, z};
        Vec3 t = Cross(u, v) * 2.0f;
        return v + t * w + Cross(u, t);
    }
    // Heading about the vertical axis in degrees, 0 to 360, of the rotated forward (0, 0, 1).
    float YawDegrees() const {
        // With x as the first argument, +z is heading 0 and +x is 90. atan2 yields -180 to 180, so
        // -90 becomes 270.
        Vec3 f = Rotate({0, 0, 1});
        float deg = std::atan2(f.x, f.z) * kRadToDeg;
        return deg < 0 ? deg + 360.0f : deg;
    }
};

// Rotation that turns `from` toward `to` by at most maxDegrees about the vertical axis.
inline Quat RotateTowardsYaw(Quat from, float targetYawDeg, float maxDegrees) {
    float current = from.YawDegrees();
    // Picks the shorter way round: from 350 to 10 the difference -340 becomes 20, and a limit of 5
    // gives heading 355. maxDegrees must not be negative, as clamp needs its bounds in order. The
    // result holds the heading only; any tilt in `from` is dropped.
    float delta = std::remainder(targetYawDeg - current, 360.0f);  // -180 to 180
    float step = std::clamp(delta, -maxDegrees, maxDegrees);
    return Quat::Yaw(current + step);
}

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr bool operator==(const Color&) const = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channels are given as 0 to 255 and are not clamped, so 300 ends up above 1.
    static constexpr Color Rgb(int r, int g, int b, int a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }
};

// Parses "#RRGGBB" (also "#RRGGBBAA"); false when the text is not of that form.
bool TryParseHtmlColor(const char* text, Color& out);

// Rectangle in screen or canvas units, y growing downwards.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    // All four edges count as inside, so a point on a shared border lies in both neighbours.
    constexpr bool Contains(Vec2 p) const {
        return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h;
    }
    constexpr Vec2 Center() const { return {x + w * 0.5f, y + h * 0.5f}; }
    constexpr float Bottom() const { return y + h; }
    constexpr float Right() const { return x + w; }
    // The part shared with `o`; empty (zero size) when they do not overlap.
    constexpr Rect Intersect(const Rect& o) const {
        // The overlap runs from the larger start to the smaller end: spans 0 to 10 and 6 to 16
        // share 6 to 10, width 4. Rectangles that merely touch count as not overlapping.
        const float x0 = x > o.x ? x : o.x, y0 = y > o.y ? y : o.y;
        const float x1 = Right() < o.Right() ? Right() : o.Right();
        const float y1 = Bottom() < o.Bottom() ? Bottom() : o.Bottom();
        return x1 > x0 && y1 > y0 ? Rect{x0, y0, x1 - x0, y1 - y0} : Rect{x0, y0, 0, 0};
    }
    constexpr bool operator==(const Rect&) const = default;
};

struct Ray {
    Vec3 origin;
    Vec3 direction;
};

// Axis-aligned box in world space.
struct Bounds {
    // Starts inside out, min above max, which marks the box as empty and lets the first point set
    // both corners.
    Vec3 min{1e30f, 1e30f, 1e30f};
    Vec3 max{-1e30f, -1e30f, -1e30f};
    // One axis is enough, since Encapsulate updates all three together.
    bool IsEmpty() const { return min.x > max.x; }
    Vec3 Center() const { return (min + max) * 0.5f; }
    Vec3 Size() const { return IsEmpty() ? Vec3{} : max - min; }
    void Encapsulate(Vec3 p) {
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    void Encapsulate(const Bounds& b) {
        // An empty box's corners are the 1e30 start values; taking them as points would stretch
        // this box to that size.
        if (!b.IsEmpty()) {
            Encapsulate(b.min);
            Encapsulate(b.max);
        }
    }
};

}  // namespace Engine
