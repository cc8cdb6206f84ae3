#include "UI/SceneCanvas.h"

#include "UI/UIPictures.h"
#include "UI/UITemplates.h"
#include "UI/UIWindowsManager.h"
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
    canvas.AddComponent<Engine::RectTransform>().Stretch();
    return canvas;
}

UIWindowsManager& SceneCanvas::CreateWindowsManager(Engine::Scene& scene,
                                                    Engine::GameObject* owner) {
    Engine::GameObject& holder = owner ? *owner : scene.CreateObject("UIWindowsManager");
    auto& factory = holder.AddComponent<UIWindowsManager>();
    UITemplates::Fill(factory);
    return factory;
}

UIWindowsManager* SceneCanvas::FindWindowsManager(const Engine::Scene& scene,
                                                  const Engine::GameObject* preferred) {
    if (preferred != nullptr) {
        if (auto* factory = preferred->GetComponentInChildren<UIWindowsManager>())
            return factory;
    }
    for (const auto& root : scene.Roots()) {
        if (root->IsDestroyed())
            continue;
        if (auto* factory = root->GetComponentInChildren<UIWindowsManager>())
            return factory;
    }
    return nullptr;
}

Engine::Vec2 SceneCanvas::Room(const Engine::GameObject& object) {
    for (const Engine::GameObject* o = &object; o != nullptr; o = o->Parent()) {
        const auto* canvas = o->GetComponent<Engine::Canvas>();
        const auto* rect = o->GetComponent<Engine::RectTransform>();
        if (canvas == nullptr || rect == nullptr)
            continue;
        const auto w = static_cast<int>(rect->rect.w), h = static_cast<int>(rect->rect.h);
        const float scale = w > 0 && h > 0 ? canvas->ScaleFactor(w, h) : 0;
        if (scale <= 0)
            break;
        return {rect->rect.w / scale, rect->rect.h / scale};
    }
    return kLandscapeReference;
}

}  // namespace Korvani::UI
