#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal inventory: a grid of slots (each a button whose first child is its picture)
// and a presentation of the selected article with its eat and drop buttons.
class InventoryWindow : public Engine::ComponentOf<InventoryWindow, UIWindow> {
  public:
    InventoryWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    InventoryWindow(const InventoryWindow& other);

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;   // its screen blocker
    Engine::ObjectRef container;  // the slots
    Engine::Ref<Engine::Image> imagePres;
    Engine::Ref<Engine::Label> textPres;
    Engine::Ref<Engine::Button> eatButton;
    Engine::Ref<Engine::Button> dropButton;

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
