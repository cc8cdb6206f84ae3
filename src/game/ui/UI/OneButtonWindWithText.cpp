/*
 * Gives a text window its copy, reference translation and click wiring. Both handlers are attached
 * in Initialize: the action button passes its callback and close flag to RunThenClose, and the
 * close button goes straight to Close, so the callback is skipped.
 */
#include "UI/OneButtonWindWithText.h"

namespace Korvani::UI {

OneButtonWindWithText::OneButtonWindWithText(const OneButtonWindWithText& other)
    : Engine::ComponentOf<OneButtonWindWithText, UIWindow>(other),
      text(other.text),
      button(other.button),
      closeButton(other.closeButton) {}

void OneButtonWindWithText::RemapRefs(const Engine::RefMap& map) {
    map.Remap(text);
    map.Remap(button);
    map.Remap(closeButton);
}

void OneButtonWindWithText::Initialize() {
    OnClick(button.Get(), this, &OneButtonWindWithText::PressButton);
    OnClick(closeButton.Get(), this, &OneButtonWindWithText::PressClose);
}

void OneButtonWindWithText::PressButton() {
    RunThenClose(actionButton, closeOnAction);
}

void OneButtonWindWithText::PressClose() {
    Close();
}

}  // namespace Korvani::UI
