/*
 * Converts between local and world space. Nothing is cached: each world query recurses through the
 * owners' parents to the root, and setters write only local fields, so a moved parent carries its
 * children along.
 */
#include "engine/Transform.h"

#include <cmath>

#include "engine/GameObject.h"

namespace Engine {

namespace {
const Transform* ParentOf(const Transform& t) {
    GameObject* parent = t.owner ? t.owner->Parent() : nullptr;
    return parent ? &parent->transform : nullptr;
}

// A zero scale axis inverts to 0 instead of infinity, which keeps NaN out of
// InverseTransformPoint.
Vec3 Inverse(Vec3 s) {
    auto inv = [](float v) { return std::fabs(v) > 1e-12f ? 1.0f / v : 0.0f; };
    return {inv(s.x), inv(s.y), inv(s.z)};
}
}  // namespace

Vec3 Transform::TransformPoint(Vec3 local) const {
    Vec3 p = localPosition + localRotation.Rotate(Scale(localScale, local));
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(p) : p;
}

// Undoes TransformPoint in reverse order: ancestors first, then offset, rotation and scale.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Transform* parent = ParentOf(*this);
    Vec3 p = parent ? parent->InverseTransformPoint(world) : world;
    return Scale(Inverse(localScale), localRotation.Conjugate().Rotate(p - localPosition));
}

Vec3 Transform::Position() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->TransformPoint(localPosition) : localPosition;
}

Quat Transform::Rotation() const {
    const Transform* parent = ParentOf(*this);
    return parent ? parent->Rotation() * localRotation : localRotation;
}

// Multiplies per axis and ignores rotation, so it is inexact for a turned child of an unevenly
// scaled parent.
Vec3 Transform::LossyScale() const {
    const Transform* parent = ParentOf(*this);
    return parent ? Scale(parent->LossyScale(), localScale) : localScale;
}

void Transform::SetPosition(Vec3 world) {
    const Transform* parent = ParentOf(*this);
    localPosition = parent ? parent->InverseTransformPoint(world) : world;
}

void Transform::SetRotation(Quat world) {
    const Transform* parent = ParentOf(*this);
    localRotation = parent ? parent->Rotation().Conjugate() * world : world;
}

void Transform::LookAtFlat(Vec3 worldTarget) {
    Vec3 d = worldTarget - Position();
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.z) < 1e-6f)
        return;
    // Yaw counts from +z, the forward axis: a target along +x gives atan2(1, 0), 90 degrees.
    SetRotation(Quat::Yaw(std::atan2(d.x, d.z) * kRadToDeg));
}

}  // namespace Engine
