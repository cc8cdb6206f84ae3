#include "UI/RestaurantStyleWindow.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

RestaurantStyleWindow::RestaurantStyleWindow(const RestaurantStyleWindow& other)
    : Engine::ComponentOf<RestaurantStyleWindow, UIWindow>(other),
      title(other.title),
      closeButton(other.closeButton),
      container(other.container),
      imagePres(other.imagePres),
      textPres(other.textPres),
      itemPrice(other.itemPrice),
      buyButton(other.buyButton) {}

void RestaurantStyleWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(title);
    map.Remap(closeButton);
    map.Remap(container);
    map.Remap(imagePres);
    map.Remap(textPres);
    map.Remap(itemPrice);
    map.Remap(buyButton);
}

void RestaurantStyleWindow::Initialize() {
    OnClick(closeButton.Get(), this, &RestaurantStyleWindow::PressClose);
}

void RestaurantStyleWindow::PressClose() {
    Close();
}

void RestaurantStyleWindow::Update() {
    GridFit::FitShop(*this);
}

}  // namespace Korvani::UI
