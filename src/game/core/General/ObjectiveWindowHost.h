#pragma once
#include <array>

#include "engine/Component.h"

namespace Engine {
class Scene;
}

namespace Korvani::General {

// The part of a scene's controller that announces a reached goal in a window. Reaching a goal
// is a rule of the game's data, the window belongs to the scene: GeneralUtils finds this
// component on the active scene's controller object, by the controller's name, and calls it.
class ObjectiveWindowHost : public Engine::Component {
  public:
    // The controllers that can show goal windows, in the order they are looked for.
    static constexpr std::array<const char*, 4> kControllerNames{
        "House Manager", "City Mgr", "House Building Manager", "CharacterCustMgr"};

    // Opens the "Objective achieved" window of goal indexObjective on the scene's canvas.
    virtual void ShowObjectiveAchieved(int indexObjective) = 0;

    // The host on the first controller of the scene that has one, or null.
    static ObjectiveWindowHost* Find(const Engine::Scene& scene);

  protected:
    ObjectiveWindowHost() = default;
    ObjectiveWindowHost(const ObjectiveWindowHost& other) : Engine::Component(other) {}
};

}  // namespace Korvani::General
