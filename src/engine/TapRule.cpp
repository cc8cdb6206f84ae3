/*
 * Turns a pointer release into at most one OnTap call. Apply tests the pointer and interface
 * first, then casts the camera's ray, then climbs from the collider's object to a receiver; a
 * failure at any step drops the tap silently.
 */
#include "engine/TapRule.h"

#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Scene.h"
#include "engine/Tappable.h"
#include "engine/ui/UISystem.h"

namespace Engine {

bool TapRule::IsTap(const Scene& scene, const Input& input, const UISystem& ui) {
    // Held on the release frame means the release ends a press this runtime has seen.
    if (!input.PointerUp() || !input.PointerHeld())
        return false;
    const Vec2 at = input.PointerPosition();
    // Only the end points count, so a drag that returns to within 10 pixels still passes this
    // distance test; exactly 10 does not.
    return Distance(at, input.PointerPressPosition()) < kMaxMovePixels && !ui.PressTaken() &&
           !ui.ReleaseTaken() && !ui.IsOverUI(scene, at);
}

Tappable* TapRule::ReceiverOf(GameObject& hitObject) {
    for (GameObject* o = &hitObject; o != nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            // A disabled Tappable is skipped and the climb continues to later components and
            // ancestors.
            if (auto* tappable = dynamic_cast<Tappable*>(c.get()); tappable && tappable->enabled)
                return tappable;
        }
    }
    return nullptr;
}

void TapRule::Apply(const Scene& scene, const Input& input, const UISystem& ui) {
    if (!IsTap(scene, input, ui))
        return;
    const Camera* camera = Camera::Main(scene);
    RaycastHit hit;
    if (camera == nullptr ||
        !Physics::Raycast(scene, camera->ScreenPointToRay(input.PointerPosition()), hit,
                          kRayLength)) {
        return;
    }
    if (Tappable* receiver = ReceiverOf(hit.collider->gameObject()))
        receiver->OnTap(hit);
}

}  // namespace Engine
