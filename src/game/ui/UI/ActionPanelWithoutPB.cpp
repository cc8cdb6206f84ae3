#include "UI/ActionPanelWithoutPB.h"

namespace Korvani::UI {

ActionPanelWithoutPB::ActionPanelWithoutPB(const ActionPanelWithoutPB& other)
    : Engine::ComponentOf<ActionPanelWithoutPB, UIWindow>(other),
      text(other.text),
      closeButton(other.closeButton) {}

void ActionPanelWithoutPB::RemapRefs(const Engine::RefMap& map) {
    map.Remap(text);
    map.Remap(closeButton);
}

void ActionPanelWithoutPB::Initialize() {
    OnClick(closeButton.Get(), this, &ActionPanelWithoutPB::PressClose);
}

void ActionPanelWithoutPB::PressClose() {
    RunThenClose(closeAction, false);
}

}  // namespace Korvani::UI
