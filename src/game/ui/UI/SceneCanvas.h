#pragma once
#include "engine/GameObject.h"
#include "engine/Scene.h"

namespace Korvani::UI {

class UIWindowsManager;

// The interface roots every scene builds. A scene builder calls, in this order:
//
//     Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
//     UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &controller);
//
// Create makes the root object named "Canvas" (Canvas + RectTransform, layer "UI") that is the
// parent of every window, panel and label of the scene, and registers the interface pictures.
// CreateWindowsManager adds the window factory with all its templates to `owner` (as a rule the
// scene controller's object, e.g. "House Manager") or, when owner is null, to a new root object
// named "UIWindowsManager". The goal window finds the factory on the controller object or, failing
// that, anywhere in the scene.
class SceneCanvas {
  public:
    static Engine::GameObject& Create(Engine::Scene& scene);
    static UIWindowsManager& CreateWindowsManager(Engine::Scene& scene,
                                                  Engine::GameObject* owner = nullptr);
    // The scene's window factory: the one on `preferred` (or its children) if any, else the first
    // in the scene; null when the scene has none.
    static UIWindowsManager* FindWindowsManager(const Engine::Scene& scene,
                                                const Engine::GameObject* preferred = nullptr);
};

}  // namespace Korvani::UI
