/*
 * Refits the shop window through GridFit::FitShop on each Update call.
 */
#include "UI/RestaurantStyleWindow.h"

#include "UI/GridFit.h"

namespace Korvani::UI {

void RestaurantStyleWindow::Update() {
    GridFit::FitShop(*this);
}

}  // namespace Korvani::UI
