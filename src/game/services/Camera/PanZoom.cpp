/*
 * Moves and zooms one camera from the frame's pointer, touch and scroll input. Update remembers
 * the world point under a press and shifts the camera on held frames so that the point stays under
 * the pointer, while pinch and scroll both change the size through Zoom. The camera on this object
 * is preferred over the scene's main one, and without either nothing happens.
 */
#include "Camera/PanZoom.h"

#include <algorithm>

#include "General/GeneralUtils.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace Korvani::CamerasAndControls {

using General::GeneralUtils;

Engine::Camera* PanZoom::MainCamera() const {
    if (auto* own = gameObject().GetComponent<Engine::Camera>())
        return own;
    const Engine::Scene* scene = gameObject().GetScene();
    return scene ? Engine::Camera::Main(*scene) : nullptr;
}

Engine::Vec3 PanZoom::WorldPointUnder(Engine::Vec2 screen) const {
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr)
        return {};
    Engine::Vec3 ground;
    if (camera->ScreenToGround(screen, 0, ground))
        return ground;
    return camera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

float PanZoom::PinchIncrement() const {
    const Engine::Input& input = Engine::Runtime::Instance().input;
    const Engine::Touch& a = input.GetTouch(0);
    const Engine::Touch& b = input.GetTouch(1);
    float now = Engine::Distance(a.position, b.position);
    float before = Engine::Distance(a.position - a.deltaPosition, b.position - b.deltaPosition);
    // Fingers now 200 apart that were 150 apart a frame ago give 50 * 0.01 = 0.5 at zoomSpeed 1,
    // so Zoom lowers the size by 0.5. Fingers closing in give a negative increment and a wider
    // view.
    return (now - before) * 0.01f * zoomSpeed;
}

void PanZoom::Zoom(float increment) {
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr)
        return;
    camera->orthographicSize =
        std::clamp(camera->orthographicSize - increment, zoomOutMin, zoomOutMax);
}

void PanZoom::Update() {
    const Engine::Input& input = Engine::Runtime::Instance().input;
    // Dropped before the interface test below, so that a press begun on the interface cannot reuse
    // the point of an earlier drag.
    if (input.PointerDown())
        grabbed_ = false;
    // Leaving here also skips the scroll zoom at the end.
    if (!movementsEnabled || GeneralUtils::MouseOnUI() || GeneralUtils::TouchOnUI())
        return;
    Engine::Camera* camera = MainCamera();
    if (camera == nullptr)
        return;

    const Engine::Vec2 pointer = input.PointerPosition();
    if (input.PointerDown()) {
        touchStart = WorldPointUnder(pointer);
        grabbed_ = true;
    }
    if (input.TouchCount() == 2) {
        Zoom(PinchIncrement());
        grabbed_ = false;
    } else if (input.PointerHeld()) {
        if (!grabbed_) {
            touchStart = WorldPointUnder(pointer);
            grabbed_ = true;
        }
        Engine::Transform& t = camera->gameObject().transform;
        // touchStart stays as it was, since the move itself brings it back under the pointer:
        // grabbed at x = 3 with x = 5 now under the pointer, the camera moves by -2.
        t.SetPosition(t.Position() + (touchStart - WorldPointUnder(pointer)));
    }
    Zoom(input.ScrollDelta());
}

}  // namespace Korvani::CamerasAndControls
