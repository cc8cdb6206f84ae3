#pragma once
#include <nlohmann/json.hpp>

namespace Engine {
class GameObject;
class UISystem;
}  // namespace Engine

namespace Driver {

// The `ui` line: every visible interface object under the active canvases with its screen
// rectangle and what it shows (label text, button state, bar value).
class UiTreeWriter {
  public:
    static nlohmann::ordered_json Write(const Engine::UISystem& ui);

  private:
    static nlohmann::ordered_json Node(const Engine::GameObject& object);
};

}  // namespace Driver
