#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal text with only a close button.
class InformationWindow : public Engine::ComponentOf<InformationWindow, UIWindow> {
  public:
    InformationWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    InformationWindow(const InformationWindow& other);

    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;  // its screen blocker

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
