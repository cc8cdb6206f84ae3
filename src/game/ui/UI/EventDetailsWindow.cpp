/*
 * Connects the event window's close button to Close and handles its references when the window is
 * copied or remapped.
 */
#include "UI/EventDetailsWindow.h"

namespace Korvani::UI {

EventDetailsWindow::EventDetailsWindow(const EventDetailsWindow& other)
    : Engine::ComponentOf<EventDetailsWindow, UIWindow>(other),
      closeButton(other.closeButton),
      description(other.description),
      invitedPeople(other.invitedPeople),
      endDate(other.endDate) {}

// A reference added to this window has to be listed here and in the copy constructor as well.
void EventDetailsWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(closeButton);
    map.Remap(description);
    map.Remap(invitedPeople);
    map.Remap(endDate);
}

void EventDetailsWindow::Initialize() {
    OnClick(closeButton.Get(), this, &EventDetailsWindow::PressClose);
}

void EventDetailsWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
