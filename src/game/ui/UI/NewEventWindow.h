/*
 * Declares a modal form as a set of public references to its labels and buttons, for other code to
 * fill and wire. The type adds no state and no behaviour of its own: it lists its references once
 * more in TemplateFields, through which the shared window base can reach them.
 */
#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal event planner form: type, guests, day and time of a new event.
class NewEventWindow : public UIWindowOf<NewEventWindow, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Button> addGuestButton;
    Engine::Ref<Engine::Button> removeGuestButton;
    Engine::Ref<Engine::Label> eventType;
    Engine::Ref<Engine::Button> changeType;
    Engine::Ref<Engine::Button> leftDay;
    Engine::Ref<Engine::Button> rightDay;
    Engine::Ref<Engine::Label> eventDay;
    Engine::Ref<Engine::Label> eventTime;
    Engine::Ref<Engine::Button> leftTime;
    Engine::Ref<Engine::Button> rightTime;
    Engine::Ref<Engine::Label> guestsText;
    Engine::Ref<Engine::Button> confirm;

    // Holds pointers to members rather than the references themselves, so one constant list fits
    // every instance. The twelve fields declared above are all in it; closeButton is not.
    static constexpr auto TemplateFields() {
        return std::tuple{&NewEventWindow::addGuestButton, &NewEventWindow::removeGuestButton,
                          &NewEventWindow::eventType,      &NewEventWindow::changeType,
                          &NewEventWindow::leftDay,        &NewEventWindow::rightDay,
                          &NewEventWindow::eventDay,       &NewEventWindow::eventTime,
                          &NewEventWindow::leftTime,       &NewEventWindow::rightTime,
                          &NewEventWindow::guestsText,     &NewEventWindow::confirm};
    }
};

}  // namespace Korvani::UI
