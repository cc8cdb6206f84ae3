#pragma once
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Label;
class Scene;
}  // namespace Engine

namespace Driver {

// The game's open windows, seen as a player sees them. The one place of the driver that knows
// what a window is (the window kit's UIWindow).
class WindowFinder {
  public:
    // Open windows, the one drawn on top first.
    static std::vector<Engine::GameObject*> OpenWindows(const Engine::Scene& scene);
    // Of those, the ones that ask something of the player (not the panels that stay open: the
    // needs, the action queue).
    static std::vector<Engine::GameObject*> OpenModals(const Engine::Scene& scene);
    static bool IsWindow(const Engine::GameObject& object);
    // Visible texts (not button labels) and visible buttons of a window, in creation order,
    // without those of windows nested in it.
    static std::vector<Engine::Label*> Texts(const Engine::GameObject& window);
    static std::vector<Engine::Button*> Buttons(const Engine::GameObject& window);
    // The window's visible close button, or null when it has none.
    static Engine::Button* CloseButton(const Engine::GameObject& window);
};

}  // namespace Driver
