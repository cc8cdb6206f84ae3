/*
 * Connects the two action buttons and the close button to their handlers: an action press hands
 * its callback and close flag to RunThenClose, the close button just closes.
 */
#include "UI/TwoButtonsWindow.h"

namespace Korvani::UI {

// The copy still refers to the source's buttons until RemapRefs; Initialize must follow that to
// wire the copy's own.
TwoButtonsWindow::TwoButtonsWindow(const TwoButtonsWindow& other)
    : Engine::ComponentOf<TwoButtonsWindow, UIWindow>(other),
      button1(other.button1),
      button2(other.button2),
      closeButton(other.closeButton) {}

void TwoButtonsWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(button1);
    map.Remap(button2);
    map.Remap(closeButton);
}

void TwoButtonsWindow::Initialize() {
    OnClick(button1.Get(), this, &TwoButtonsWindow::PressButton1);
    OnClick(button2.Get(), this, &TwoButtonsWindow::PressButton2);
    OnClick(closeButton.Get(), this, &TwoButtonsWindow::PressClose);
}

void TwoButtonsWindow::PressButton1() {
    RunThenClose(actionButton1, closeOnAction1);
}

void TwoButtonsWindow::PressButton2() {
    RunThenClose(actionButton2, closeOnAction2);
}

void TwoButtonsWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
