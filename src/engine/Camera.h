#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// Orthographic camera on its object's transform: looks along the object's forward, with
// orthographicSize world units from the screen's centre to its top edge.
class Camera : public ComponentOf<Camera> {
  public:
    float orthographicSize = 10;
    float nearClip = 0.1f;
    float farClip = 2000;
    Color background = Color::Rgb(160, 205, 235);

    // The first active camera of the active scene, or null.
    static Camera* Main();

    float Aspect() const;
    // Screen pixel (origin top-left) of a world point; z is the distance along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // World point at distance screen.z along the view through screen pixel (screen.x, screen.y).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // Where the ray through the pixel meets the ground plane y = height; false if parallel.
    bool ScreenToGround(Vec2 screen, float height, Vec3& out) const;
};

}  // namespace Engine
