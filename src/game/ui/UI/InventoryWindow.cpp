/*
 * Copies the inventory window's references, passes them through a RefMap in RemapRefs, and wires
 * the close button to Close in Initialize. The eat and drop buttons get no handler here.
 */
#include "UI/InventoryWindow.h"

namespace Korvani::UI {

InventoryWindow::InventoryWindow(const InventoryWindow& other)
    : Engine::ComponentOf<InventoryWindow, UIWindow>(other),
      title(other.title),
      closeButton(other.closeButton),
      container(other.container),
      imagePres(other.imagePres),
      textPres(other.textPres),
      eatButton(other.eatButton),
      dropButton(other.dropButton) {}

// Covers the same seven references as the copy constructor; the two lists have to stay in step.
void InventoryWindow::RemapRefs(const Engine::RefMap& map) {
    map.Remap(title);
    map.Remap(closeButton);
    map.Remap(container);
    map.Remap(imagePres);
    map.Remap(textPres);
    map.Remap(eatButton);
    map.Remap(dropButton);
}

void InventoryWindow::Initialize() {
    OnClick(closeButton.Get(), this, &InventoryWindow::PressClose);
}

void InventoryWindow::PressClose() {
    Close();
}

}  // namespace Korvani::UI
