#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The panel of the running event: its title, step, step progress and minutes left.
class EventPanel : public Engine::ComponentOf<EventPanel, UIWindow> {
  public:
    Engine::Ref<Engine::Label> titleEvent;
    Engine::Ref<Engine::Label> stepText;
    Engine::Ref<Engine::ProgressBar> stepProgressBar;
    Engine::Ref<Engine::Label> textMinLeft;

    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::UI
