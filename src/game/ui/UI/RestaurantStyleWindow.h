#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A modal shop: a grid of articles (each entry: a picture, then a price) and a
// presentation of the selected one with its buy button.
class RestaurantStyleWindow : public Engine::ComponentOf<RestaurantStyleWindow, UIWindow> {
  public:
    RestaurantStyleWindow() = default;
    // A clone keeps the template's widgets, never what a create call set at run time.
    RestaurantStyleWindow(const RestaurantStyleWindow& other);

    Engine::Ref<Engine::Label> title;
    Engine::Ref<Engine::Button> closeButton;
    Engine::ObjectRef screenUI;   // its screen blocker
    Engine::ObjectRef container;  // entries: first child a picture, second a price
    Engine::Ref<Engine::Image> imagePres;
    Engine::Ref<Engine::Label> textPres;
    Engine::Ref<Engine::Label> itemPrice;
    Engine::Ref<Engine::Button> buyButton;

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
