/*
 * Sets up the interface roots of a scene and answers questions about them later. Create and
 * CreateWindowsManager add the objects, while FindWindowsManager and Room keep nothing of their
 * own and search the object tree on each call.
 */
#include "UI/SceneCanvas.h"

#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UITemplates.h"
#include "UI/UIWindowsManager.h"
#include "UI/WindowKeys.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace Korvani::UI {

Engine::GameObject& SceneCanvas::Create(Engine::Scene& scene) {
    UIPictures::RegisterAll();
    Engine::GameObject& canvas = scene.CreateObject("Canvas");
    canvas.layer = Engine::Layer::UI;
    auto& fit = canvas.AddComponent<Engine::Canvas>();
    fit.referenceResolution = kLandscapeReference;
    fit.portraitReference = kPortraitReference;
    // A smaller interface stops where text and buttons still read and take a finger.
    fit.smallestScale = Style::kSmallestScale;
    fit.fitMargin = Style::kScreenMargin;
    canvas.AddComponent<Engine::RectTransform>().Stretch();
    canvas.AddComponent<WindowKeys>();
    return canvas;
}

UIWindowsManager& SceneCanvas::CreateWindowsManager(Engine::Scene& scene,
                                                    Engine::GameObject* owner) {
    Engine::GameObject& holder = owner ? *owner : scene.CreateObject("UIWindowsManager");
    auto& factory = holder.AddComponent<UIWindowsManager>();
    // The templates go in before the factory is returned, so the caller never receives one that is
    // still unfilled.
    UITemplates::Fill(factory);
    return factory;
}

UIWindowsManager* SceneCanvas::FindWindowsManager(const Engine::Scene& scene,
                                                  const Engine::GameObject* preferred) {
    // A preferred object without a factory is no failure: the search goes on through the scene's
    // roots.
    if (preferred != nullptr) {
        if (auto* factory = preferred->GetComponentInChildren<UIWindowsManager>())
            return factory;
    }
    for (const auto& root : scene.Roots()) {
        // A root already marked destroyed can still be listed, and its factory must not be handed
        // out.
        if (root->IsDestroyed())
            continue;
        if (auto* factory = root->GetComponentInChildren<UIWindowsManager>())
            return factory;
    }
    return nullptr;
}

// Climbs from the object itself to the nearest ancestor that has both a Canvas and a
// RectTransform.
Engine::Vec2 SceneCanvas::Room(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const auto* canvas = o->GetComponent<Engine::Canvas>();
        const auto* rect = o->GetComponent<Engine::RectTransform>();
        if (canvas == nullptr || rect == nullptr)
            continue;
        // The scale of the last layout, which the player's interface scale is part of.
        const float scale = rect->rect.w > 0 && rect->rect.h > 0 ? rect->layoutScale : 0;
        // Zero marks a canvas without a usable layout; leaving the loop avoids dividing by it and
        // gives the landscape reference.
        if (scale <= 0)
            break;
        // A rect of 3840x2160 at a layout scale of 2 gives a room of 1920x1080 units.
        return {rect->rect.w / scale, rect->rect.h / scale};
    }
    return kLandscapeReference;
}

}  // namespace Korvani::UI
