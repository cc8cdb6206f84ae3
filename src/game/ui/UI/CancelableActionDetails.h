#pragma once
#include <functional>

#include "UI/UIWindowOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Korvani::UI {

// The running action's icon with a cancel button; the element stays when pressed
// (the callback decides). Created without a callback, its owner hides the button.
class CancelableActionDetails : public UIWindowOf<CancelableActionDetails, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Image> actionImg;
    std::function<void()> cancelAction;
    Engine::Ref<Engine::Button> cancelButton;

    static constexpr auto TemplateFields() {
        return std::tuple{&CancelableActionDetails::actionImg,
                          &CancelableActionDetails::cancelButton};
    }

  protected:
    void WireButtons() override;

  private:
    void PressCancel();
};

}  // namespace Korvani::UI
