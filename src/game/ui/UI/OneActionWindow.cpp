/*
 * Wires the action button; a press hands the callback and the close flag to RunThenClose.
 */
#include "UI/OneActionWindow.h"

namespace Korvani::UI {

void OneActionWindow::WireButtons() {
    OnClick(button, this, &OneActionWindow::PressButton);
}

void OneActionWindow::PressButton() {
    RunThenClose(actionButton, closeOnAction);
}

}  // namespace Korvani::UI
