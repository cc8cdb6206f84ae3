#pragma once

#include "UI/UIWindowOf.h"
#include "engine/GameObject.h"

namespace Korvani::UI {

// The on-screen list of queued actions: the progress element of the running action first,
// then the icons of the waiting ones.
class ActionsListUI : public UIWindowOf<ActionsListUI, UIWindow::Panel> {
  public:
    Engine::ObjectRef container;

    static constexpr auto TemplateFields() { return std::tuple{&ActionsListUI::container}; }
};

}  // namespace Korvani::UI
