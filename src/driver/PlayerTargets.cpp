/*
 * Finds what a press could hit at this moment and returns a screen point and a name for each find.
 * Buttons are tried at the centre of their rectangle and kept when the interface itself answers
 * with that same button. World objects start from their box colliders: a point of the box is
 * projected through the main camera, then checked by casting a ray back from the screen. Nothing
 * is kept between calls, so the targets hold for the current frame's layout and camera and must be
 * asked for again after a step.
 */
#include "driver/PlayerTargets.h"

#include "driver/DriverContext.h"
#include "driver/VisibleWidgets.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Physics.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/TapRule.h"
#include "engine/Tappable.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"

namespace Driver {

namespace {

// The object a tap on the collider reaches, as the tap rule finds it: the first enabled Tappable
// on the collider's object or its nearest ancestor that has one.
const Engine::Tappable* ReceiverOf(const Engine::GameObject& hit) {
    // A disabled Tappable does not end the search: the walk goes on to further components and then
    // to the parents, so an enabled one higher up still receives the tap.
    for (const Engine::GameObject* o = &hit; o != nullptr; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (const auto* t = dynamic_cast<const Engine::Tappable*>(c.get()); t && t->enabled)
                return t;
        }
    }
    return nullptr;
}

std::vector<Engine::BoxCollider*> TappableColliders(const Engine::Scene& scene) {
    std::vector<Engine::GameObject*> objects;
    scene.CollectActive(objects);
    std::vector<Engine::BoxCollider*> colliders;
    for (Engine::GameObject* o : objects) {
        auto* collider = o->GetComponent<Engine::BoxCollider>();
        if (collider != nullptr && collider->enabled && ReceiverOf(*o) != nullptr)
            colliders.push_back(collider);
    }
    return colliders;
}

// The offset is added in the box's own space and transformed afterwards, so the point stays in the
// box when the object is turned or scaled. A size of 2 along x gives offsets from -1 to 1.
Engine::Vec3 PointInBox(const Engine::BoxCollider& box, Engine::Random* random) {
    Engine::Vec3 local = box.center;
    if (random != nullptr) {
        const Engine::Vec3 half = box.size * 0.5f;
        // The braces fix the order of the draws as x, y, z; a seeded generator therefore gives the
        // same point on a repeated run.
        local += {random->RangeFloat(-half.x, half.x), random->RangeFloat(-half.y, half.y),
                  random->RangeFloat(-half.z, half.z)};
    }
    return box.transform().TransformPoint(local);
}

// Whether a tap at the screen point would reach some tappable object through the tap rule.
bool TapReaches(const DriverContext& context, const Engine::Scene& scene,
                const Engine::Camera& camera, Engine::Vec2 point) {
    // The interface lies over the world and takes the tap first, so a point it covers counts as
    // unreachable without casting a ray.
    if (!context.OnScreen(point) || context.Runtime().ui.IsOverUI(scene, point))
        return false;
    Engine::RaycastHit hit;
    return Engine::Physics::Raycast(scene, camera.ScreenPointToRay(point), hit,
                                    Engine::TapRule::kRayLength) &&
           ReceiverOf(hit.collider->gameObject()) != nullptr;
}

Engine::Vec2 ScreenPoint(const Engine::Camera& camera, Engine::Vec3 world) {
    const Engine::Vec3 p = camera.WorldToScreenPoint(world);
    return {p.x, p.y};
}

}  // namespace

std::vector<PlayerTargets::Target> PlayerTargets::Buttons(DriverContext& context) {
    const Engine::Scene& scene = context.Scene();
    const Engine::UISystem& ui = context.Runtime().ui;
    std::vector<Target> out;
    for (Engine::Button* button : VisibleWidgets::AllButtons(ui)) {
        const auto* rect = button->gameObject().GetComponent<Engine::RectTransform>();
        if (!button->interactable || rect == nullptr)
            continue;
        const Engine::Vec2 centre = rect->rect.Center();
        // Comparing with the button itself drops one that is covered, since the interface then
        // answers with something else at its centre.
        if (context.OnScreen(centre) && ui.ButtonAt(scene, centre) == button)
            out.push_back({centre, VisibleWidgets::ButtonText(*button)});
    }
    return out;
}

std::vector<PlayerTargets::Target> PlayerTargets::Objects(DriverContext& context,
                                                          Engine::Random* random) {
    const Engine::Scene& scene = context.Scene();
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    std::vector<Target> out;
    if (camera == nullptr)
        return out;
    for (const Engine::BoxCollider* box : TappableColliders(scene)) {
        // With a generator, each box uses its draws even if its point turns out hidden, so the
        // number and order of the boxes shape what later choices draw.
        Engine::Vec2 point = ScreenPoint(*camera, PointInBox(*box, random));
        if (!TapReaches(context, scene, *camera, point))
            point = ScreenPoint(*camera, PointInBox(*box, nullptr));
        if (TapReaches(context, scene, *camera, point))
            out.push_back({point, box->gameObject().name});
    }
    return out;
}

}  // namespace Driver
