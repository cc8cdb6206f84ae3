#pragma once

#include "UI/OneActionWindow.h"
#include "UI/UIWindowOf.h"

namespace Korvani::UI {

// A modal window with a text (as a rule a name) and one action button.
class OneButtonWindWithText
    : public UIWindowOf<OneButtonWindWithText, UIWindow::Modal, OneActionWindow> {
  public:
    static constexpr auto TemplateFields() {
        return std::tuple{&OneButtonWindWithText::text, &OneButtonWindWithText::button};
    }
};

}  // namespace Korvani::UI
