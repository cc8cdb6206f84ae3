#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The needs panel: six bars that a button shows and hides.
class FundamentalLevelsUI : public Engine::ComponentOf<FundamentalLevelsUI, UIWindow> {
  public:
    Engine::Ref<Engine::Button> showHideButton;
    Engine::ObjectRef FLPanel;  // the bars' panel
    Engine::Ref<Engine::ProgressBar> food;
    Engine::Ref<Engine::ProgressBar> hygiene;
    Engine::Ref<Engine::ProgressBar> social;
    Engine::Ref<Engine::ProgressBar> toilet;
    Engine::Ref<Engine::ProgressBar> sleep;
    Engine::Ref<Engine::ProgressBar> entertainment;

    // Attaches the button handlers; run once, at creation.
    void Initialize();
    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    void ToggleNeeds();
};

}  // namespace Korvani::UI
