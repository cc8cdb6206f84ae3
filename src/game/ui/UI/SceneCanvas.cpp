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
    canvas.AddComponent<Engine::Canvas>();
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

}  // namespace Korvani::UI
