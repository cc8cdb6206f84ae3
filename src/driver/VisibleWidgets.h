#pragma once
#include <string>
#include <vector>

namespace Engine {
class Button;
class GameObject;
class Label;
class UISystem;
}  // namespace Engine

namespace Driver {

// What a player can see of the interface: objects active in the hierarchy under an active
// canvas, in hierarchy order (the order the game created them in).
class VisibleWidgets {
  public:
    // Root objects of the active canvases, in draw order (the last one is on top).
    static std::vector<Engine::GameObject*> Canvases(const Engine::UISystem& ui);
    // Over every active canvas.
    static std::vector<Engine::Label*> AllLabels(const Engine::UISystem& ui);
    static std::vector<Engine::Button*> AllButtons(const Engine::UISystem& ui);

    // The text a button shows: its label's, or empty.
    static std::string ButtonText(const Engine::Button& button);
};

}  // namespace Driver
