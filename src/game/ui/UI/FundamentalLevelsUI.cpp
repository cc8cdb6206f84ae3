/*
 * Wires a button to a toggle of the bars' panel; without a panel, a click changes nothing.
 */
#include "UI/FundamentalLevelsUI.h"

namespace Korvani::UI {

void FundamentalLevelsUI::WireButtons() {
    OnClick(showHideButton, this, &FundamentalLevelsUI::ToggleNeeds);
}

void FundamentalLevelsUI::ToggleNeeds() {
    if (Engine::GameObject* panel = FLPanel.Get())
        panel->SetActive(!panel->ActiveSelf());
}

}  // namespace Korvani::UI
