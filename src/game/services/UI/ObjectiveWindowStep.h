#pragma once
#include "General/ObjectiveWindowHost.h"
#include "engine/ObjectRef.h"

namespace Korvani::UI {

class UIWindowsManager;

// The window that announces a reached goal: "Objective achieved : <text>. Reward : $<reward>"
// with the button "Ok", made by the scene's window factory on the scene's canvas. Every scene
// controller that can reach goals carries one ("House Manager", "City Mgr",
// "House Building Manager", "CharacterCustMgr").
class ObjectiveWindowStep
    : public Engine::ComponentOf<ObjectiveWindowStep, General::ObjectiveWindowHost> {
  public:
    Engine::Ref<UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;

    void ShowObjectiveAchieved(int indexObjective) override;
    void RemapRefs(const Engine::RefMap& map) override;
};

}  // namespace Korvani::UI
