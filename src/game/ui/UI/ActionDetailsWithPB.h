#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"

namespace Korvani::UI {

// The running action's icon with its progress bar.
class ActionDetailsWithPB : public Engine::ComponentOf<ActionDetailsWithPB, UIWindow> {
  public:
    Engine::Ref<Engine::Image> actionImg;
    Engine::Ref<Engine::ProgressBar> progressBar;

    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::UI
