#pragma once
#include <functional>

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {

// A modal window with two action buttons and a close button.
class TwoButtonsWindow : public Engine::ComponentOf<TwoButtonsWindow, UIWindow> {
  public:
    TwoButtonsWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    TwoButtonsWindow(const TwoButtonsWindow& other);

    Engine::Ref<Engine::Button> button1;
    Engine::Ref<Engine::Button> button2;
    Engine::Ref<Engine::Button> closeButton;
    std::function<void()> actionButton1;
    std::function<void()> actionButton2;
    bool closeOnAction1 = true;
    bool closeOnAction2 = true;
    Engine::ObjectRef screenUI;  // its screen blocker

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const override { return screenUI.Get(); }
    bool IsModal() const override { return true; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressButton1();
    void PressButton2();
    void PressClose();
};

}  // namespace Korvani::UI
