#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

namespace Korvani::UI {

// The modal list of a townsperson's three conditions. The container holds one row
// template with three children: text, progression and tick.
class RomanceObjectivesWindow : public Engine::ComponentOf<RomanceObjectivesWindow, UIWindow> {
  public:
    RomanceObjectivesWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    RomanceObjectivesWindow(const RomanceObjectivesWindow& other);

    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;   // its screen blocker
    Engine::ObjectRef container;  // the rows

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
