/*
 * Recomputes the camera's size, position and far zoom limit when its aspect differs from the last
 * applied one by more than a thousandth. Each pass starts from the stored base values, so repeated
 * turns of the screen do not add up.
 */
#include "Camera/ViewFit.h"

#include <algorithm>
#include <cmath>

#include "Camera/PanZoom.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Transform.h"

namespace Korvani::CamerasAndControls {

float ViewFit::SizeFor(float aspect, float baseSize, float fitWidth) {
    if (aspect <= 0)
        return baseSize;
    // The orthographic size is half the visible height, so the visible width is 2 * size * aspect.
    // For fitWidth 20 and baseSize 10, aspect 0.5 gives 20, while aspect 2 gives 5 and baseSize
    // wins.
    return std::max(baseSize, fitWidth * 0.5f / aspect);
}

void ViewFit::Update() {
    auto* camera = gameObject().GetComponent<Engine::Camera>();
    if (camera != nullptr && std::fabs(camera->Aspect() - appliedAspect_) > 1e-3f)
        Apply();
}

void ViewFit::Apply() {
    auto* camera = gameObject().GetComponent<Engine::Camera>();
    if (camera == nullptr)
        return;
    Engine::Transform& view = gameObject().transform;
    // Taken once, before the first shift; read again later, it would include that shift.
    if (!hasBasePosition_) {
        basePosition_ = view.localPosition;
        hasBasePosition_ = true;
    }
    appliedAspect_ = camera->Aspect();
    const float size = SizeFor(appliedAspect_, baseSize, fitWidth);
    camera->orthographicSize = size;
    // Widened, what must fit is centred across the screen; otherwise the scene's own framing,
    // which leaves room for the panels at the side, stands.
    view.localPosition = basePosition_;
    if (size > baseSize) {
        const Engine::Vec3 right = view.Right();
        // The projection on the right axis moves the view sideways only, leaving its height and
        // depth alone.
        view.localPosition += right * Engine::Dot(fitCentre - basePosition_, right);
    }
    // Without the raised limit, the next Zoom would clamp the widened view back.
    if (auto* panZoom = gameObject().GetComponent<PanZoom>())
        panZoom->zoomOutMax = std::max(baseZoomMax, size);
}

}  // namespace Korvani::CamerasAndControls
