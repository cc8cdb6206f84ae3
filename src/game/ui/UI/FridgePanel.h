#pragma once
#include <functional>

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"

namespace Korvani::UI {

// The fridge's panel of the player's house (KitchenTemplates::FridgeTemplate):
//   FridgePanel
//     Shadow, Panel
//       FridgeTitle, Fridge (ScrollRect) > FridgeSlots (grid) > "Fridge slot" (button): Picture
//       InventoryTitle, Inventory (ScrollRect) > InventorySlots (grid) > "Inventory slot": Picture
//       CloseButton
// The house makes it once, hidden, and shows it when the player has walked to a fridge; each
// grid holds exactly containerSize slots, a slot's child 0 being its picture. Its close button
// only runs closeAction (the house hides the panel and ends the fridge's use).
class FridgePanel : public UIWindowOf<FridgePanel, UIWindow::Panel> {
  public:
    Engine::ObjectRef fridgeContainer;        // the fridge's contents
    Engine::ObjectRef invForFridgeContainer;  // the inventory

    std::function<void()> closeAction;

    static constexpr auto TemplateFields() {
        return std::tuple{&FridgePanel::fridgeContainer, &FridgePanel::invForFridgeContainer};
    }

  protected:
    void PressClose() override {
        if (std::function<void()> close = closeAction)
            close();
    }
};

}  // namespace Korvani::UI
