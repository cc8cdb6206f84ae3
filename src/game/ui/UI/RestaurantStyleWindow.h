#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal shop: a grid of articles (each entry: a picture, then a price) and a
// presentation of the selected one with its buy button.
class RestaurantStyleWindow : public UIWindowOf<RestaurantStyleWindow, UIWindow::Modal> {
  public:
    Engine::Ref<Engine::Label> title;
    Engine::ObjectRef container;  // entries: first child a picture, second a price
    Engine::Ref<Engine::Image> imagePres;
    Engine::Ref<Engine::Label> textPres;
    Engine::Ref<Engine::Label> itemPrice;
    Engine::Ref<Engine::Button> buyButton;

    static constexpr auto TemplateFields() {
        return std::tuple{&RestaurantStyleWindow::title,     &RestaurantStyleWindow::container,
                          &RestaurantStyleWindow::imagePres, &RestaurantStyleWindow::textPres,
                          &RestaurantStyleWindow::itemPrice, &RestaurantStyleWindow::buyButton};
    }
};

}  // namespace Korvani::UI
