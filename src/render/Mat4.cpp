/*
 * Builds and combines the matrices that take a point from model to world, view and clip space.
 * Vectors are columns, so in a product the right-hand matrix applies first: Ortho * View *
 * FromTRS. Translation sits in m[12] to m[14].
 */
#include "render/Mat4.h"

namespace Render {

Mat4 Mat4::FromTRS(Engine::Vec3 t, Engine::Quat r, Engine::Vec3 s) {
    // Each column is where a scaled unit axis lands after rotation, so scale acts before rotation.
    Engine::Vec3 x = r.Rotate({s.x, 0, 0});
    Engine::Vec3 y = r.Rotate({0, s.y, 0});
    Engine::Vec3 z = r.Rotate({0, 0, s.z});
    Mat4 out;
    out.m[0] = x.x, out.m[1] = x.y, out.m[2] = x.z, out.m[3] = 0;
    out.m[4] = y.x, out.m[5] = y.y, out.m[6] = y.z, out.m[7] = 0;
    out.m[8] = z.x, out.m[9] = z.y, out.m[10] = z.z, out.m[11] = 0;
    out.m[12] = t.x, out.m[13] = t.y, out.m[14] = t.z, out.m[15] = 1;
    return out;
}

Mat4 Mat4::View(Engine::Vec3 position, Engine::Quat rotation) {
    // The conjugate equals the inverse only for a unit quaternion.
    Engine::Quat inv = rotation.Conjugate();
    Mat4 rot = FromTRS({}, inv, {1, 1, 1});
    // Undoing the pose gives inv * (p - position), hence the rotated negative position. An
    // unrotated camera at z = -10 gets t.z = 10, so the world origin lies 10 ahead.
    Engine::Vec3 t = inv.Rotate(-position);
    rot.m[12] = t.x, rot.m[13] = t.y, rot.m[14] = t.z;
    return rot;
}

Mat4 Mat4::Ortho(float left, float right, float bottom, float top, float nearZ, float farZ) {
    Mat4 out;
    // Each axis maps its range to -1..1, so opposite bounds must differ or this divides by zero.
    // With nearZ 1 and farZ 11, the scale is 0.2 and the offset -1.2: depth 1 gives -1 and depth
    // 11 gives 1.
    out.At(0, 0) = 2 / (right - left);
    out.At(1, 1) = 2 / (top - bottom);
    // The view looks along +z, which is also the direction of growing depth in clip space.
    out.At(2, 2) = 2 / (farZ - nearZ);
    out.At(0, 3) = -(right + left) / (right - left);
    out.At(1, 3) = -(top + bottom) / (top - bottom);
    out.At(2, 3) = -(farZ + nearZ) / (farZ - nearZ);
    return out;
}

Mat4 Mat4::operator*(const Mat4& o) const {
    Mat4 out;
    for (int c = 0; c < 4; ++c) {
        for (int r = 0; r < 4; ++r) {
            float sum = 0;
            for (int k = 0; k < 4; ++k)
                sum += At(r, k) * o.At(k, c);
            out.At(r, c) = sum;
        }
    }
    return out;
}

// Takes w as 1 and drops the bottom row, which holds for affine matrices such as those built here.
Engine::Vec3 Mat4::TransformPoint(Engine::Vec3 p) const {
    return {At(0, 0) * p.x + At(0, 1) * p.y + At(0, 2) * p.z + At(0, 3),
            At(1, 0) * p.x + At(1, 1) * p.y + At(1, 2) * p.z + At(1, 3),
            At(2, 0) * p.x + At(2, 1) * p.y + At(2, 2) * p.z + At(2, 3)};
}

// Expands along the top row; translation plays no part. A scale of (-1, 1, 1) gives -1.
float Mat4::Determinant3() const {
    return At(0, 0) * (At(1, 1) * At(2, 2) - At(1, 2) * At(2, 1)) -
           At(0, 1) * (At(1, 0) * At(2, 2) - At(1, 2) * At(2, 0)) +
           At(0, 2) * (At(1, 0) * At(2, 1) - At(1, 1) * At(2, 0));
}

}  // namespace Render
