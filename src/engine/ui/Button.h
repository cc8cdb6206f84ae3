#pragma once
#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

class Label;

// A pressable interface element: a press and a release on the same button is a click, which runs
// its handlers in the order they were added. Handlers are added at run time and never copied to a
// clone; a clone keeps only what its template defines.
class Button : public ComponentOf<Button> {
  public:
    Button() = default;
    Button(const Button& other)
        : ComponentOf<Button>(other),
          interactable(other.interactable),
          normalTint(other.normalTint),
          hoverTint(other.hoverTint),
          pressedTint(other.pressedTint),
          disabledTint(other.disabledTint),
          disabledFill(other.disabledFill),
          disabledText(other.disabledText) {}

    bool interactable = true;
    // Multipliers of the button's Image colour by state.
    Color normalTint = Color::White();
    Color hoverTint = {0.92f, 0.95f, 1.0f, 1.0f};
    Color pressedTint = {0.78f, 0.82f, 0.9f, 1.0f};
    Color disabledTint = {0.75f, 0.75f, 0.75f, 0.55f};
    // A disabled button that sets these (not clear) is drawn in them instead of being tinted: its
    // Image in disabledFill, its outline and labels in disabledText, so that it still reads.
    Color disabledFill = Color::Clear();
    Color disabledText = Color::Clear();
    bool HasDisabledLook() const { return !interactable && disabledText.a > 0; }

    void AddClickHandler(std::function<void()> handler) { handlers_.push_back(std::move(handler)); }
    void RemoveAllClickHandlers() { handlers_.clear(); }
    std::size_t HandlerCount() const { return handlers_.size(); }
    // Runs the handlers as a player's click does (the interactable flag is the caller's test).
    void Click();

    // The first label of the button's object or its children.
    Label* GetLabel() const;

    // Visual state, set by the interface system.
    bool hovered = false;
    bool pressed = false;
    Color CurrentTint() const;

  private:
    std::vector<std::function<void()>> handlers_;
};

}  // namespace Engine
