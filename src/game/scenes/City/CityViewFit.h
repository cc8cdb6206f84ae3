#pragma once
#include "engine/GameObject.h"

namespace Engine {
class Camera;
}
namespace Korvani::CamerasAndControls {
class PanZoom;
}

namespace Korvani::City {

// Keeps the town's view sensible on any screen. The sizes the city asks for (25 while driving,
// 7.05012 on foot) and its zoom limits are half the height of the view on a landscape screen. At
// those sizes an upright screen would show only a sliver of the street across, so there the
// camera's orthographic size grows by the screen's height over its width: the view covers the
// same stretch of town as on a landscape screen, turned upright. A screen that turns or is
// resized while the scene runs is followed at the next frame, the player's zoom kept.
class CityViewFit : public Engine::ComponentOf<CityViewFit> {
  public:
    Engine::Ref<CamerasAndControls::PanZoom> panZoom;
    float zoomOutMin = 4;  // as on a landscape screen
    float zoomOutMax = 60;

    // Shows `size` as a landscape screen would.
    void SetViewSize(float size);
    // The camera's size as a landscape screen would have it.
    float ViewSize() const;
    void Update() override;

    // How much larger the orthographic size is than the view size at this aspect (width over
    // height): 1 on a landscape or square screen.
    static float UprightFactor(float aspect);

  private:
    Engine::Camera& OwnCamera() const;
    void FollowScreen();

    float factor_ = 1;
};

}  // namespace Korvani::City
