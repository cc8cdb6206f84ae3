#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Moves between scenes for the places a script cannot walk to yet.
class SceneCommands {
  public:
    // `load-scene NAME`: loads a registered scene as the game does (at the end of a frame, the
    // old scene's objects and routines gone), then runs that frame. House building mode is
    // entered from the menu hub, which is still to come.
    static void LoadScene(DriverContext& context, const ScriptCommand& command);
    // `visit-house K`: enters townsperson K's house as the town's house entry will: the house
    // hand-over names townsperson K and the visit counts as coming in from the town
    // (sleptOrWorkedOrDied false). The town's own checks (a friend of at least one star, the goal
    // of entering a friend's house) belong to the town and are not made here. Needs a loaded game.
    static void VisitHouse(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
