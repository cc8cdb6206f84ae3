#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Scene;

// Orthographic camera on its object's transform: looks along the object's forward, with
// orthographicSize world units from the screen's centre to its top edge.
class Camera : public ComponentOf<Camera> {
  public:
    float orthographicSize = 10;
    float nearClip = 0.1f;
    float farClip = 2000;
    Color background = Color::Rgb(160, 205, 235);

    // The first enabled camera on an active object of the scene, depth first, or null.
    static Camera* Main(const Scene& scene);

    // Of the screen of the runtime the camera's scene runs on (the 1920x1080 reference in a scene
    // built by hand).
    float Aspect() const;
    // Screen pixel (origin top-left) of a world point; z is the distance along the view.
    Vec3 WorldToScreenPoint(Vec3 world) const;
    // World point at distance screen.z along the view through screen pixel (screen.x, screen.y).
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    // Where the ray through the pixel meets the ground plane y = height; false if parallel.
    bool ScreenToGround(Vec2 screen, float height, Vec3& out) const;

  private:
    Vec2 ScreenSize() const;
};

}  // namespace Engine
