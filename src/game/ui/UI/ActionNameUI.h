#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace Korvani::UI {

// The banner with the running action's name.
class ActionNameUI : public Engine::ComponentOf<ActionNameUI, UIWindow> {
  public:
    Engine::Ref<Engine::Label> actionName;

    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::UI
