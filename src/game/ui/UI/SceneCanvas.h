#pragma once
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Scene.h"

namespace Korvani::UI {

class UIWindowsManager;

// The interface roots every scene builds. A scene builder calls, in this order:
//
//     Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
//     UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &controller);
//
// Create makes the root object named "Canvas" (Canvas + RectTransform, layer "UI") that is the
// parent of every window, panel and label of the scene, with the keyboard's Escape and Enter
// (WindowKeys), and registers the interface pictures.
// The canvas is laid out in canvas units of a 1920x1080 reference on a landscape screen and of
// 1080x1920 on a portrait one (see Engine::Canvas); a screen is built for both: what does not fit
// 1080 units across gets a portrait placement (Engine::RectTransform::portrait).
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

    static constexpr Engine::Vec2 kLandscapeReference{1920, 1080};
    static constexpr Engine::Vec2 kPortraitReference{1080, 1920};
    // The room, in canvas units, of the canvas that `object` is under, as last laid out (the
    // landscape reference before the first layout); portrait when it is taller than wide.
    static Engine::Vec2 Room(const Engine::GameObject& object);
};

}  // namespace Korvani::UI
