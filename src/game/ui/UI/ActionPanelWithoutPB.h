#pragma once
#include <functional>

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A panel naming a running action, with a close button whose callback decides what
// happens (the panel itself stays).
class ActionPanelWithoutPB : public Engine::ComponentOf<ActionPanelWithoutPB, UIWindow> {
  public:
    ActionPanelWithoutPB() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    ActionPanelWithoutPB(const ActionPanelWithoutPB& other);

    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::Button> closeButton;
    std::function<void()> closeAction;

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressClose();
};

}  // namespace Korvani::UI
