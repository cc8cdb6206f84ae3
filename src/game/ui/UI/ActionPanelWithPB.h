#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// A panel naming a running action, with its progress bar.
class ActionPanelWithPB : public Engine::ComponentOf<ActionPanelWithPB, UIWindow> {
  public:
    Engine::Ref<Engine::Label> text;
    Engine::Ref<Engine::ProgressBar> progressBar;

    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::UI
