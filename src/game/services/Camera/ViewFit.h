#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Korvani::CamerasAndControls {

class PanZoom;

// Keeps a place in view across the screen's width. On a wide screen the scene's own
// orthographic size shows it; on an upright one (a phone held up, a narrow window) the same size
// would show a sliver, so the view widens until `fitWidth` world units fit across, and the zoom's
// far limit follows; the widened view is centred across the screen on `fitCentre`. Sits on the
// camera's object, next to its PanZoom; acts when it starts and whenever the screen's shape
// changes, so the player's own zoom stands in between.
class ViewFit : public Engine::ComponentOf<ViewFit> {
  public:
    float fitWidth = 0;      // world units that must fit across the screen
    Engine::Vec3 fitCentre;  // the middle of what must fit, on the ground
    float baseSize = 10;     // the scene's orthographic size on a wide screen
    float baseZoomMax = 8;   // the scene's far zoom limit on a wide screen

    void Start() override { Apply(); }
    void Update() override;

    // The orthographic size that shows both baseSize and fitWidth at this aspect (width/height).
    static float SizeFor(float aspect, float baseSize, float fitWidth);

  private:
    void Apply();
    float appliedAspect_ = 0;
    bool hasBasePosition_ = false;
    Engine::Vec3 basePosition_;  // where the scene put the camera
};

}  // namespace Korvani::CamerasAndControls
