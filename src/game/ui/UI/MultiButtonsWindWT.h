#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal list of buttons under a title. The container starts with one template entry:
// the caller relabels it for the first entry and clones it for each further one.
class MultiButtonsWindWT : public Engine::ComponentOf<MultiButtonsWindWT, UIWindow> {
  public:
    MultiButtonsWindWT() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    MultiButtonsWindWT(const MultiButtonsWindWT& other);

    Engine::Ref<Engine::Label> text;  // the title
    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;   // its screen blocker
    Engine::ObjectRef container;  // holds the entries

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    // Sizes the container and the panel to the entries the caller put in it.
    void Update() override;
    Engine::Button* CloseButton() const override { return closeButton.Get(); }
    Engine::GameObject* ScreenUI() const override { return screenUI.Get(); }
    bool IsModal() const override { return true; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void PressClose();
};

}  // namespace Korvani::UI
