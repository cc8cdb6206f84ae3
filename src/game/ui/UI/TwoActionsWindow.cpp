/*
 * Wires the window's two action buttons so that a press runs that button's callback, then closes
 * according to its own flag.
 */
#include "UI/TwoActionsWindow.h"

namespace Korvani::UI {

void TwoActionsWindow::WireButtons() {
    OnClick(button1, this, &TwoActionsWindow::PressButton1);
    OnClick(button2, this, &TwoActionsWindow::PressButton2);
}

void TwoActionsWindow::PressButton1() {
    RunThenClose(actionButton1, closeOnAction1);
}

void TwoActionsWindow::PressButton2() {
    RunThenClose(actionButton2, closeOnAction2);
}

}  // namespace Korvani::UI
