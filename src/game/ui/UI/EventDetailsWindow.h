#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal details of a planned event.
class EventDetailsWindow : public Engine::ComponentOf<EventDetailsWindow, UIWindow> {
  public:
    EventDetailsWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    EventDetailsWindow(const EventDetailsWindow& other);

    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;  // its screen blocker
    Engine::Ref<Engine::Label> description;
    Engine::Ref<Engine::Label> invitedPeople;
    Engine::Ref<Engine::Label> endDate;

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
