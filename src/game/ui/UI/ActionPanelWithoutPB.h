#pragma once
#include <functional>

#include "UI/UIWindowOf.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// A panel naming a running action, with a close button whose callback decides what
// happens (the panel itself stays).
class ActionPanelWithoutPB : public UIWindowOf<ActionPanelWithoutPB, UIWindow::Panel> {
  public:
    Engine::Ref<Engine::Label> text;
    std::function<void()> closeAction;

    static constexpr auto TemplateFields() { return std::tuple{&ActionPanelWithoutPB::text}; }

  protected:
    void PressClose() override;
};

}  // namespace Korvani::UI
