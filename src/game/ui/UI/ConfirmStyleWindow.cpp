/*
 * Connects the two answers and the close button to their handlers. Each answer runs its own action
 * and then closes the window if its flag says so.
 */
#include "UI/ConfirmStyleWindow.h"

namespace Korvani::UI {

// Carries over the label and button references; the answers' actions and close flags are not named
// here.
ConfirmStyleWindow::ConfirmStyleWindow(const ConfirmStyleWindow& other)
    : Engine::ComponentOf<ConfirmStyleWindow, UIWindow>(other),
      text(other.text),
      button1(other.button1),
      button2(other.button2),
      closeButton(other.closeButton) {}

void ConfirmStyleWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(text);
    map.Remap(button1);
    map.Remap(button2);
    map.Remap(closeButton);
}

void ConfirmStyleWindow::Initialize() {
    OnClick(button1.Get(), this, &ConfirmStyleWindow::PressButton1);
    OnClick(button2.Get(), this, &ConfirmStyleWindow::PressButton2);
    OnClick(closeButton.Get(), this, &ConfirmStyleWindow::PressClose);
}

void ConfirmStyleWindow::PressButton1() {
    RunThenClose(actionButton1, closeOnAction1);
}

void ConfirmStyleWindow::PressButton2() {
    RunThenClose(actionButton2, closeOnAction2);
}

// Closing runs neither answer's action.
void ConfirmStyleWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
