#pragma once

#include "UI/TwoActionsWindow.h"
#include "UI/UIWindowOf.h"

namespace Korvani::UI {

// A modal window with two action buttons and a close button.
class TwoButtonsWindow : public UIWindowOf<TwoButtonsWindow, UIWindow::Modal, TwoActionsWindow> {
  public:
    static constexpr auto TemplateFields() {
        return std::tuple{&TwoButtonsWindow::button1, &TwoButtonsWindow::button2};
    }
};

}  // namespace Korvani::UI
