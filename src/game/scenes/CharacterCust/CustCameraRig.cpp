#include "CharacterCust/CustCameraRig.h"

#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Korvani::CharacterCust {

void CustCameraRig::GlideTo(const CustCameraPose& pose) {
    target_.lookAt = pose.lookAt;
    target_.orthographicSize = pose.orthographicSize;
}

void CustCameraRig::SnapTo(const CustCameraPose& pose) {
    GlideTo(pose);
    lookAt_ = pose.lookAt;
    size_ = pose.orthographicSize;
    Apply();
}

void CustCameraRig::Update() {
    Step(static_cast<float>(Engine::Runtime::Instance().time.deltaTime));
}

void CustCameraRig::Step(float deltaSeconds) {
    const float k = 1.0f - std::exp(-glideRate * std::max(deltaSeconds, 0.0f));
    lookAt_ = Engine::Lerp(lookAt_, target_.lookAt, k);
    size_ = Engine::Lerp(size_, target_.orthographicSize, k);
    Apply();
}

void CustCameraRig::Apply() {
    transform().localRotation = view;
    transform().localPosition = lookAt_ - view.Rotate({0, 0, 1}) * distance;
    if (auto* camera = gameObject().GetComponent<Engine::Camera>())
        camera->orthographicSize = size_;
}

}  // namespace Korvani::CharacterCust
