#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// A panel naming a running action, with its progress bar.
class ActionPanelWithPB : public UIWindowOf<ActionPanelWithPB, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::ProgressBar> progressBar;

    static constexpr auto TemplateFields() {
        return std::tuple{&ActionPanelWithPB::text, &ActionPanelWithPB::progressBar};
    }
};

}  // namespace Korvani::UI
