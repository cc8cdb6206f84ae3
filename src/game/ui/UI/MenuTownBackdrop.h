#pragma once
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace Korvani::UI {

// The little town behind the main menu and the gender choice: low-poly houses, trees and a
// crossroads under an orthographic camera that drifts slowly to and fro. Sits on the camera.
class MenuTownBackdrop : public Engine::ComponentOf<MenuTownBackdrop> {
  public:
    Engine::Vec3 basePosition;
    float driftDistance = 7;  // world units each way along the camera's right
    float driftPeriod = 60;   // seconds for a full swing

    // Builds the town and its camera in the scene; returns the camera's backdrop.
    static MenuTownBackdrop& Build(Engine::Scene& scene, float yawDegrees = 45);

    void Update() override;

  private:
    double elapsed_ = 0;
};

}  // namespace Korvani::UI
