/*
 * Copies the window's two references, translates them through a map and wires the close button.
 * The rows inside the container are not touched here; only the reference to it is carried over.
 */
#include "UI/RomanceObjectivesWindow.h"

namespace Korvani::UI {

RomanceObjectivesWindow::RomanceObjectivesWindow(const RomanceObjectivesWindow& other)
    : Engine::ComponentOf<RomanceObjectivesWindow, UIWindow>(other),
      closeButton(other.closeButton),
      container(other.container) {}

void RomanceObjectivesWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(closeButton);
    map.Remap(container);
}

void RomanceObjectivesWindow::Initialize() {
    OnClick(closeButton.Get(), this, &RomanceObjectivesWindow::PressClose);
}

void RomanceObjectivesWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
