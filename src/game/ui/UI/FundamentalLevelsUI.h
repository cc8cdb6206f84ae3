/*
 * Declares a window that holds references to a button, a panel and six progress bars. WireButtons
 * connects the button to ToggleNeeds, which flips the active state of FLPanel alone and leaves the
 * window's own object as it is.
 */
#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The needs panel: six bars that a button shows and hides.
class FundamentalLevelsUI : public UIWindowOf<FundamentalLevelsUI, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Button> showHideButton;
    Engine::ObjectRef FLPanel;  // the bars' panel
    Engine::Ref<Engine::ProgressBar> food;
    Engine::Ref<Engine::ProgressBar> hygiene;
    Engine::Ref<Engine::ProgressBar> social;
    Engine::Ref<Engine::ProgressBar> toilet;
    Engine::Ref<Engine::ProgressBar> sleep;
    Engine::Ref<Engine::ProgressBar> entertainment;

    // Gives generic code the member pointers of the reference fields; a new reference field stays
    // out of its reach until it is added here.
    static constexpr auto TemplateFields() {
        return std::tuple{
            &FundamentalLevelsUI::showHideButton, &FundamentalLevelsUI::FLPanel,
            &FundamentalLevelsUI::food,           &FundamentalLevelsUI::hygiene,
            &FundamentalLevelsUI::social,         &FundamentalLevelsUI::toilet,
            &FundamentalLevelsUI::sleep,          &FundamentalLevelsUI::entertainment};
    }

  protected:
    void WireButtons() override;

  private:
    void ToggleNeeds();
};

}  // namespace Korvani::UI
