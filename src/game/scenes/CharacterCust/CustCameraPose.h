#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Korvani::CharacterCust {

// What the camera frames while the model stands at this reference marker: the world point that
// stands in the middle of the part of the screen the panels leave free, and how much around it
// must show there (half height and half width, world units). The camera rig works out the view
// for the screen's shape, so the model stays in sight on a wide screen and an upright one.
class CustCameraPose : public Engine::ComponentOf<CustCameraPose> {
  public:
    Engine::Vec3 lookAt;
    float orthographicSize = 1.3f;  // half the height to show
    float halfWidth = 0.9f;
};

}  // namespace Korvani::CharacterCust
