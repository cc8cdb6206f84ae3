#pragma once
#include <string>
#include <vector>

namespace Engine {
class Button;
class Scene;
class UISystem;
}  // namespace Engine

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Pressing buttons by what they show: `click TEXT [K]`, `close`.
class ButtonCommands {
  public:
    static void Click(DriverContext& context, const ScriptCommand& command);
    static void Close(DriverContext& context, const ScriptCommand& command);

    // The visible buttons labelled `text` in the topmost window that has one, else in the whole
    // interface; in hierarchy order.
    static std::vector<Engine::Button*> Candidates(const Engine::Scene& scene,
                                                   const Engine::UISystem& ui,
                                                   const std::string& text);

  private:
    // Taps the button's centre after checking that a player could press it there.
    static void Press(DriverContext& context, Engine::Button& button, const std::string& what);
};

}  // namespace Driver
