#pragma once
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Engine {
class Camera;
}
namespace Korvani::CamerasAndControls {
class PanZoom;
}

namespace Korvani::HouseBuilding {

// Where the menus of house building mode stand on the screen it has now. Landscape: the shop on
// the right, the home buttons at the bottom left. Portrait (taller than wide): the shop as a
// sheet along the bottom with larger slots, the home buttons above it, the hints under the money,
// and the camera drawn back and raised so that the house stays whole above the sheet. Checked
// every frame; the panels move only when the screen turns.
class HBScreenLayout : public Engine::ComponentOf<HBScreenLayout> {
  public:
    Engine::ObjectRef shopCard, shopGrid, shopPaging, shopPresentation, homeButtons;
    std::vector<Engine::ObjectRef> hints;
    Engine::Ref<Engine::Camera> camera;
    Engine::Ref<CamerasAndControls::PanZoom> panZoom;
    Engine::ObjectRef house;  // what the portrait view frames

    void Start() override;
    void Update() override;

    // Places everything for the orientation (also the camera's pose from the one it had at start).
    void Arrange(bool portrait);
    bool Portrait() const { return portrait_; }

  private:
    static bool ScreenIsPortrait();
    void ArrangeCamera(bool portrait);
    Engine::Bounds HouseBounds() const;

    bool arranged_ = false;
    bool portrait_ = false;
    Engine::Vec3 basePosition_;
    float baseSize_ = 0;
};

}  // namespace Korvani::HouseBuilding
