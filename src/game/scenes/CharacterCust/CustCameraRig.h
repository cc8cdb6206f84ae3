#pragma once
#include "CharacterCust/CustCameraPose.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Korvani::CharacterCust {

// Glides the character-creation camera to the pose of the viewpoint in use, so moving from the
// body to the face feels like stepping closer rather than a cut. Sits on the camera's object.
class CustCameraRig : public Engine::ComponentOf<CustCameraRig> {
  public:
    Engine::Quat view = Engine::Quat::Euler(8, 0, 0);  // along +z, a little from above
    float distance = 40;
    float glideRate = 7;  // per second

    void GlideTo(const CustCameraPose& pose);
    void SnapTo(const CustCameraPose& pose);
    const CustCameraPose& Target() const { return target_; }

    void Update() override;
    void Step(float deltaSeconds);

  private:
    void Apply();

    CustCameraPose target_;
    Engine::Vec3 lookAt_;
    float size_ = 1.3f;
};

}  // namespace Korvani::CharacterCust
