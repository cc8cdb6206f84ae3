#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal event planner form: type, guests, day and time of a new event.
class NewEventWindow : public Engine::ComponentOf<NewEventWindow, UIWindow> {
  public:
    NewEventWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    NewEventWindow(const NewEventWindow& other);

    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;  // its screen blocker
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

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const override { return screenUI.Get(); }
    bool IsModal() const override { return true; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressClose();
};

}  // namespace Korvani::UI
