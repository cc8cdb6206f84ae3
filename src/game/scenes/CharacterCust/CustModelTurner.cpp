#include "CharacterCust/CustModelTurner.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Korvani::CharacterCust {

void CustModelTurner::SetBase(Engine::Quat rotation) {
    base_ = rotation;
    dragYaw_ = 0;
    transform().localRotation = base_;
}

void CustModelTurner::Update() {
    Engine::Runtime& rt = Engine::Runtime::Instance();
    elapsed_ += rt.time.deltaTime;
    const Engine::Input& input = rt.input;
    const Engine::Scene* scene = gameObject().GetScene();
    if (input.PointerDown()) {
        // A drag that starts on a panel belongs to the panel.
        dragging_ = scene != nullptr && !rt.ui.IsOverUI(*scene, input.PointerPressPosition());
        lastX_ = input.PointerPosition().x;
    }
    if (dragging_ && input.PointerHeld()) {
        // The near side follows the finger: the camera looks at the model's front.
        dragYaw_ -= (input.PointerPosition().x - lastX_) * degreesPerPixel;
        lastX_ = input.PointerPosition().x;
    }
    if (input.PointerUp())
        dragging_ = false;
    const float sway =
        swayDegrees * static_cast<float>(std::sin(elapsed_ / swayPeriod * 2.0 * Engine::kPi));
    transform().localRotation = Engine::Quat::Yaw(dragYaw_ + sway) * base_;
}

}  // namespace Korvani::CharacterCust
