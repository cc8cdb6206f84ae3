#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Korvani::CharacterCust {

// What the camera frames while the model stands at this reference marker: the world point at
// the centre of the view and the view's half height.
class CustCameraPose : public Engine::ComponentOf<CustCameraPose> {
  public:
    Engine::Vec3 lookAt;
    float orthographicSize = 1.3f;
};

}  // namespace Korvani::CharacterCust
