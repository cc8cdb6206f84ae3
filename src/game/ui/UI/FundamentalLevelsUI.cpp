#include "UI/FundamentalLevelsUI.h"

namespace Korvani::UI {

void FundamentalLevelsUI::RemapRefs(const Engine::RefMap& map) {
    map.Remap(showHideButton);
    map.Remap(FLPanel);
    map.Remap(food);
    map.Remap(hygiene);
    map.Remap(social);
    map.Remap(toilet);
    map.Remap(sleep);
    map.Remap(entertainment);
}

void FundamentalLevelsUI::Initialize() {
    OnClick(showHideButton.Get(), this, &FundamentalLevelsUI::ToggleNeeds);
}

void FundamentalLevelsUI::ToggleNeeds() {
    if (Engine::GameObject* panel = FLPanel.Get())
        panel->SetActive(!panel->ActiveSelf());
}

}  // namespace Korvani::UI
