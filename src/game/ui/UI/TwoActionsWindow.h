#pragma once
#include <functional>

#include "UI/UIWindow.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {

// What TwoButtonsWindow and ConfirmStyleWindow share: two action buttons, each with its callback
// and close flag, beside the close button. Pressing one runs its callback, then closes the
// window when its flag is set.
class TwoActionsWindow : public UIWindow {
  public:
    Engine::Ref<Engine::Button> button1;
    Engine::Ref<Engine::Button> button2;
    std::function<void()> actionButton1;
    std::function<void()> actionButton2;
    bool closeOnAction1 = true;
    bool closeOnAction2 = true;

  protected:
    explicit TwoActionsWindow(Modality modality) : UIWindow(modality) {}
    void WireButtons() override;

  private:
    void PressButton1();
    void PressButton2();
};

}  // namespace Korvani::UI
