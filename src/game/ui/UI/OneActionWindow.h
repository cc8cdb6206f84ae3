#pragma once
#include <functional>

#include "UI/UIWindow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// What OkStyleWindow and OneButtonWindWithText share: a text, one action button with its
// callback and close flag, beside the close button. Pressing the button runs the callback, then
// closes the window when closeOnAction is set.
class OneActionWindow : public UIWindow {
  public:
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Button> button;
    std::function<void()> actionButton;
    bool closeOnAction = true;

    Engine::Button* DefaultButton() const override { return button.Get(); }

  protected:
    explicit OneActionWindow(Modality modality) : UIWindow(modality) {}
    void WireButtons() override;

  private:
    void PressButton();
};

}  // namespace Korvani::UI
