#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The running action's icon with its progress bar.
class ActionDetailsWithPB : public UIWindowOf<ActionDetailsWithPB, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Image> actionImg;
    Engine::Ref<Engine::ProgressBar> progressBar;

    static constexpr auto TemplateFields() {
        return std::tuple{&ActionDetailsWithPB::actionImg, &ActionDetailsWithPB::progressBar};
    }
};

}  // namespace Korvani::UI
