#pragma once
#include "engine/Math.h"

namespace Engine {

class GameObject;

// Position, rotation and scale relative to the parent object.
struct Transform {
    Vec3 localPosition;
    Quat localRotation;
    Vec3 localScale{1, 1, 1};

    // Filled in by GameObject; world queries walk up the parent chain.
    GameObject* owner = nullptr;

    Vec3 Position() const;  // world
    Quat Rotation() const;  // world
    Vec3 LossyScale() const;
    void SetPosition(Vec3 world);
    void SetRotation(Quat world);

    Vec3 TransformPoint(Vec3 local) const;  // local -> world
    Vec3 InverseTransformPoint(Vec3 world) const;
    Vec3 Forward() const { return Rotation().Rotate({0, 0, 1}); }
    Vec3 Right() const { return Rotation().Rotate({1, 0, 0}); }
    Vec3 Up() const { return Rotation().Rotate({0, 1, 0}); }
    // Turns the object to face the world point about the vertical axis only.
    void LookAtFlat(Vec3 worldTarget);
};

}  // namespace Engine
