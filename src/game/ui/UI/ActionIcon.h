#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"

namespace Korvani::UI {

// The icon of a waiting action in the action list.
class ActionIcon : public Engine::ComponentOf<ActionIcon, UIWindow> {
  public:
    Engine::Ref<Engine::Image> actionImg;

    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::UI
