#pragma once

#include "UI/UIWindowOf.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The banner with the running action's name.
class ActionNameUI : public UIWindowOf<ActionNameUI, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Label> actionName;

    static constexpr auto TemplateFields() { return std::tuple{&ActionNameUI::actionName}; }
};

}  // namespace Korvani::UI
