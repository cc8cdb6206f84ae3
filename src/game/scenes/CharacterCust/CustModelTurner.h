#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Korvani::CharacterCust {

// Turns the model on show: a gentle sway in the template chooser, and a drag across the scene
// (outside the panels) turns it round while dressing. Sits on the model's object.
class CustModelTurner : public Engine::ComponentOf<CustModelTurner> {
  public:
    float swayDegrees = 0;  // amplitude of the idle sway, 0 for none
    float swayPeriod = 9;   // seconds
    float degreesPerPixel = 0.4f;

    // The rotation the model turns from (a viewpoint's); resets the player's drag.
    void SetBase(Engine::Quat rotation);
    float DragYaw() const { return dragYaw_; }

    void Update() override;

  private:
    Engine::Quat base_;
    float dragYaw_ = 0;
    double elapsed_ = 0;
    bool dragging_ = false;
    float lastX_ = 0;
};

}  // namespace Korvani::CharacterCust
