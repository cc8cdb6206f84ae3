#pragma once
#include <string>

namespace Korvani::UI {

// The window that announces a reached goal: "Objective achieved : <text>. Reward : $<reward>"
// with the button "Ok", on the canvas of the active scene, made by the window factory of the
// scene's controller ("House Manager", "City Mgr", "House Building Manager" or
// "CharacterCustMgr"). GeneralUtils::GameObjectiveIsAttained calls it once per goal reached, money
// goals first, so the goal's own window lies on top.
class ObjectiveWindowStep {
  public:
    // Plugs Show into GeneralUtils::onObjectiveAttained (RegisterGameScenes does it).
    static void Install();
    // Throws std::logic_error when the active scene has no controller, canvas or factory.
    static void Show(int indexObjective);
    static std::string Text(int indexObjective);
};

}  // namespace Korvani::UI
