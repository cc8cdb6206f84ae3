#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The panel of the running event: its title, step, step progress and minutes left.
class EventPanel : public UIWindowOf<EventPanel, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Label> titleEvent;
    Engine::Ref<Engine::Label> stepText;
    Engine::Ref<Engine::ProgressBar> stepProgressBar;
    Engine::Ref<Engine::Label> textMinLeft;

    static constexpr auto TemplateFields() {
        return std::tuple{&EventPanel::titleEvent, &EventPanel::stepText,
                          &EventPanel::stepProgressBar, &EventPanel::textMinLeft};
    }
};

}  // namespace Korvani::UI
