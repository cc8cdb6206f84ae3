#pragma once

#include "UI/OneActionWindow.h"
#include "UI/UIWindowOf.h"

namespace Korvani::UI {

// A modal message: a text, one button (as a rule "Ok") and a close button.
class OkStyleWindow : public UIWindowOf<OkStyleWindow, UIWindow::Modal, OneActionWindow> {
  public:
    static constexpr auto TemplateFields() {
        return std::tuple{&OkStyleWindow::text, &OkStyleWindow::button};
    }
};

}  // namespace Korvani::UI
