#pragma once
#include <functional>

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal window with a text (as a rule a name) and one action button.
class OneButtonWindWithText : public Engine::ComponentOf<OneButtonWindWithText, UIWindow> {
  public:
    OneButtonWindWithText() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    OneButtonWindWithText(const OneButtonWindWithText& other);

    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Button> button;
    Engine::Ref<Engine::Button> closeButton;
    std::function<void()> actionButton;
    bool closeOnAction = true;
    Engine::ObjectRef screenUI;  // its screen blocker

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const override { return screenUI.Get(); }
    bool IsModal() const override { return true; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressButton();
    void PressClose();
};

}  // namespace Korvani::UI
