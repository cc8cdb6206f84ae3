/*
 * Copies the window's text and close button references, passes them through a RefMap in RemapRefs,
 * and closes the window when the button wired in Initialize is clicked.
 */
#include "UI/InformationWindow.h"

namespace Korvani::UI {

InformationWindow::InformationWindow(const InformationWindow& other)
    : Engine::ComponentOf<InformationWindow, UIWindow>(other),
      text(other.text),
      closeButton(other.closeButton) {}

void InformationWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(text);
    map.Remap(closeButton);
}

void InformationWindow::Initialize() {
    OnClick(closeButton.Get(), this, &InformationWindow::PressClose);
}

void InformationWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
