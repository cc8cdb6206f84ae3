#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The modal inventory: a grid of slots (each a button whose first child is its picture)
// and a presentation of the selected article with its eat and drop buttons.
class InventoryWindow : public UIWindowOf<InventoryWindow, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Label> title;
    Engine::ObjectRef container;  // the slots
    Engine::Ref<Engine::Image> imagePres;
    Engine::Ref<Engine::Label> textPres;
    Engine::Ref<Engine::Button> eatButton;
    Engine::Ref<Engine::Button> dropButton;

    static constexpr auto TemplateFields() {
        return std::tuple{&InventoryWindow::title,     &InventoryWindow::container,
                          &InventoryWindow::imagePres, &InventoryWindow::textPres,
                          &InventoryWindow::eatButton, &InventoryWindow::dropButton};
    }
};

}  // namespace Korvani::UI
