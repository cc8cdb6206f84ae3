#pragma once

#include "UI/UIWindow.h"
#include "engine/GameObject.h"

namespace Korvani::UI {

// The on-screen list of queued actions: the progress element of the running action first,
// then the icons of the waiting ones.
class ActionsListUI : public Engine::ComponentOf<ActionsListUI, UIWindow> {
  public:
    Engine::ObjectRef container;

    bool IsModal() const override { return false; }
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::UI
