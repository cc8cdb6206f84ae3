#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {
class Camera;
}

namespace Korvani::CamerasAndControls {

// Drag to pan, pinch or scroll to zoom the orthographic camera of the house, house-building and
// city scenes. Sits on the camera's object; does nothing while disabled or while the pointer or
// first finger is over the interface (a modal window's blocker covers the whole screen).
class PanZoom : public Engine::ComponentOf<PanZoom> {
  public:
    Engine::Vec3 touchStart;  // ground point under the pointer when the press began
    float zoomOutMin = 1;     // smallest orthographic size (closest view)
    float zoomOutMax = 8;     // largest orthographic size (farthest view)
    float zoomSpeed = 1;      // factor of pinch zoom
    bool movementsEnabled = false;

    void EnableMovements() { movementsEnabled = true; }
    void DisableMovements() { movementsEnabled = false; }

    void Update() override;

    // Orthographic size minus the increment, clamped to [zoomOutMin, zoomOutMax]: a positive
    // increment brings the view closer.
    void Zoom(float increment);

  private:
    Engine::Camera* MainCamera() const;
    Engine::Vec3 WorldPointUnder(Engine::Vec2 screen) const;
    float PinchIncrement() const;

    // A pan follows a point grabbed on the world. A press that began on the interface, or a
    // pinch, leaves nothing grabbed: the next held frame grabs the point then under the pointer
    // instead of jumping to a stale one.
    bool grabbed_ = false;
};

}  // namespace Korvani::CamerasAndControls
