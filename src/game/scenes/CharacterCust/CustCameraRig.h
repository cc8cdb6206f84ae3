#pragma once
#include <vector>

#include "CharacterCust/CustCameraPose.h"
#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace Korvani::CharacterCust {

// Glides the character-creation camera to the pose of the viewpoint in use, so moving from the
// body to the face feels like stepping closer rather than a cut. Sits on the camera's object.
// The pose is framed in the largest part of the screen that the shown panel leaves free: left
// of it on a landscape screen, above it on an upright one.
class CustCameraRig : public Engine::ComponentOf<CustCameraRig> {
  public:
    Engine::Quat view = Engine::Quat::Euler(8, 0, 0);  // along +z, a little from above
    float distance = 40;
    float glideRate = 7;  // per second
    // Interface panels that cover part of the screen; the active one is kept clear of.
    std::vector<Engine::ObjectRef> panels;

    void GlideTo(const CustCameraPose& pose);
    void SnapTo(const CustCameraPose& pose);
    const CustCameraPose& Target() const { return target_; }

    void Update() override;
    void Step(float deltaSeconds);
    void RemapRefs(const Engine::RefMap& map) override;

    // The screen rectangle (pixels) where the pose is framed: the screen less the active panel.
    Engine::Rect FreeArea(int screenWidth, int screenHeight) const;

  private:
    void Apply();

    CustCameraPose target_;
    CustCameraPose shown_;  // glides towards target_
};

}  // namespace Korvani::CharacterCust
