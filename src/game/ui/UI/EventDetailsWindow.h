/*
 * Declares a modal window with three labels for an event's description, guests and end date.
 */
#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal details of a planned event.
class EventDetailsWindow : public UIWindowOf<EventDetailsWindow, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Label> description;
    Engine::Ref<Engine::Label> invitedPeople;
    Engine::Ref<Engine::Label> endDate;

    // Lists the labels declared in this class; the close button is not among them.
    static constexpr auto TemplateFields() {
        return std::tuple{&EventDetailsWindow::description, &EventDetailsWindow::invitedPeople,
                          &EventDetailsWindow::endDate};
    }
};

}  // namespace Korvani::UI
