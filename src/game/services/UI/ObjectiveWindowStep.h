#pragma once
#include <vector>

#include "General/ObjectiveWindowHost.h"
#include "engine/ObjectRef.h"

namespace Korvani::UI {

class UIWindowsManager;

// The window that announces a reached goal: "Objective achieved : <text>. Reward : $<reward>"
// with the button "Ok", made by the scene's window factory on the scene's canvas. Every scene
// controller that can reach goals carries one ("House Manager", "City Mgr",
// "House Building Manager", "CharacterCustMgr").
//
// A goal reached just before a scene change (entering a friend's house, leaving the clothing
// store) would lose its window with the scene, the reward paid unannounced: a window still open
// when its scene ends opens again in the next scene that shows goal windows, in the same order
// (SceneParams::allScenes.unseenObjectiveWindows).
class ObjectiveWindowStep
    : public Engine::ComponentOf<ObjectiveWindowStep, General::ObjectiveWindowHost> {
  public:
    Engine::Ref<UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;

    ObjectiveWindowStep() = default;
    // A copy announces nothing its original showed.
    ObjectiveWindowStep(const ObjectiveWindowStep& other)
        : ComponentOf(other), UIWindowsMan(other.UIWindowsMan), canvasGO(other.canvasGO) {}

    void ShowObjectiveAchieved(int indexObjective) override;
    void Start() override;
    void OnDestroy() override;
    void RemapRefs(const Engine::RefMap& map) override;

  private:
    struct Shown {
        int goal;
        Engine::ObjectRef window;
    };
    std::vector<Shown> shown_;
};

}  // namespace Korvani::UI
