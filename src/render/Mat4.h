#pragma once
#include "engine/Math.h"

namespace Render {

// Column-major 4x4 matrix, as OpenGL reads it.
struct Mat4 {
    float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    float& At(int row, int col) { return m[col * 4 + row]; }
    float At(int row, int col) const { return m[col * 4 + row]; }

    static Mat4 Identity() { return {}; }
    // Translation, then rotation, then scale, as a Transform composes them.
    static Mat4 FromTRS(Engine::Vec3 t, Engine::Quat r, Engine::Vec3 s);
    // World to view: the inverse of a camera's rigid pose.
    static Mat4 View(Engine::Vec3 position, Engine::Quat rotation);
    // View space (x right, y up, z forward) to clip space for an orthographic box.
    static Mat4 Ortho(float left, float right, float bottom, float top, float nearZ, float farZ);

    Mat4 operator*(const Mat4& o) const;
    Engine::Vec3 TransformPoint(Engine::Vec3 p) const;
    // Sign of the upper 3x3 determinant: negative for a mirrored transform.
    float Determinant3() const;
};

}  // namespace Render
