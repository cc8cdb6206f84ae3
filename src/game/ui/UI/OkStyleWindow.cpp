/*
 * Copies the message window's three references, translates them through a map and wires its two
 * buttons. The action button goes through RunThenClose with the callback and the close flag, while
 * the close button closes without running the callback.
 */
#include "UI/OkStyleWindow.h"

namespace Korvani::UI {

OkStyleWindow::OkStyleWindow(const OkStyleWindow& other)
    : Engine::ComponentOf<OkStyleWindow, UIWindow>(other),
      text(other.text),
      button(other.button),
      closeButton(other.closeButton) {}

void OkStyleWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(text);
    map.Remap(button);
    map.Remap(closeButton);
}

void OkStyleWindow::Initialize() {
    OnClick(button.Get(), this, &OkStyleWindow::PressButton);
    OnClick(closeButton.Get(), this, &OkStyleWindow::PressClose);
}

void OkStyleWindow::PressButton() {
    RunThenClose(actionButton, closeOnAction);
}

void OkStyleWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
