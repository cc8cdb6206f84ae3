#pragma once
#include <functional>

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The stove's panel of the player's house (KitchenTemplates::StoveTemplate):
//   StovePanel
//     Shadow, Panel
//       Title "Stove"
//       LeftMealButton "<", MealText, RightMealButton ">"
//       Picture (the meal), DetailsText ("Cooking : 12 min left", "Cooking finished!")
//       Ingredients (ScrollRect) > IngredientRows (column) > "Ingredient": Picture, Text, Tick
//       ActionButton ("Cook" or "Transfer to inventory")
//       CloseButton
// An ingredient row's child 0 is its picture, child 1 its text ("1/2"), child 2 the tick. The
// house makes the panel once, hidden; its close button only runs closeAction (the house hides
// the panel and ends the stove's use; the cooking goes on).
class StovePanel : public UIWindowOf<StovePanel, UIWindow::Panel> {
  public:
    Engine::ObjectRef stoveContainer;  // the ingredient rows
    Engine::Ref<Engine::Label> stoveMealText;
    Engine::Ref<Engine::Button> leftMealButton;
    Engine::Ref<Engine::Button> rightMealButton;
    Engine::Ref<Engine::Image> stovePresImage;
    Engine::Ref<Engine::Label> stoveDetailsText;
    Engine::Ref<Engine::Button> stoveActionButton;

    std::function<void()> closeAction;

    static constexpr auto TemplateFields() {
        return std::tuple{&StovePanel::stoveContainer,   &StovePanel::stoveMealText,
                          &StovePanel::leftMealButton,   &StovePanel::rightMealButton,
                          &StovePanel::stovePresImage,   &StovePanel::stoveDetailsText,
                          &StovePanel::stoveActionButton};
    }

  protected:
    void PressClose() override {
        if (std::function<void()> close = closeAction)
            close();
    }
};

}  // namespace Korvani::UI
