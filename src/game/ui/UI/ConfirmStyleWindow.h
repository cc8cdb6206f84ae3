#pragma once

#include "UI/TwoActionsWindow.h"
#include "UI/UIWindowOf.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal question: a text, two answers and a close button.
class ConfirmStyleWindow
    : public UIWindowOf<ConfirmStyleWindow, UIWindow::Modal, TwoActionsWindow> {
  public:
    Engine::Ref<Engine::Label> text;

    // The answer drawn as the confirmation ("Accept"), the second.
    Engine::Button* DefaultButton() const override { return button2.Get(); }

    static constexpr auto TemplateFields() {
        return std::tuple{&ConfirmStyleWindow::text, &ConfirmStyleWindow::button1,
                          &ConfirmStyleWindow::button2};
    }
};

}  // namespace Korvani::UI
