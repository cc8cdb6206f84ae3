/*
 * Carries the form's thirteen references through a copy and wires its close button. The copy
 * constructor takes the references over from the source, and RemapRefs then translates them
 * through the given map. Initialize attaches a click handler to the close button alone.
 */
#include "UI/NewEventWindow.h"

namespace Korvani::UI {

NewEventWindow::NewEventWindow(const NewEventWindow& other)
    : Engine::ComponentOf<NewEventWindow, UIWindow>(other),
      closeButton(other.closeButton),
      addGuestButton(other.addGuestButton),
      removeGuestButton(other.removeGuestButton),
      eventType(other.eventType),
      changeType(other.changeType),
      leftDay(other.leftDay),
      rightDay(other.rightDay),
      eventDay(other.eventDay),
      eventTime(other.eventTime),
      leftTime(other.leftTime),
      rightTime(other.rightTime),
      guestsText(other.guestsText),
      confirm(other.confirm) {}

// Covers the same thirteen fields as the copy constructor. A new reference has to be added to both
// lists, or the copy keeps what it took from its source.
void NewEventWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(closeButton);
    map.Remap(addGuestButton);
    map.Remap(removeGuestButton);
    map.Remap(eventType);
    map.Remap(changeType);
    map.Remap(leftDay);
    map.Remap(rightDay);
    map.Remap(eventDay);
    map.Remap(eventTime);
    map.Remap(leftTime);
    map.Remap(rightTime);
    map.Remap(guestsText);
    map.Remap(confirm);
}

void NewEventWindow::Initialize() {
    OnClick(closeButton.Get(), this, &NewEventWindow::PressClose);
}

void NewEventWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
