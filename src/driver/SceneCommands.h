#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Moves between scenes where the game has no way there yet: `visit-house K`.
class SceneCommands {
  public:
    // Enters townsperson K's house as the town's house entry will: the house hand-over names
    // townsperson K and the visit counts as coming in from the town (sleptOrWorkedOrDied
    // false). The town's own checks (a friend of at least one star, the goal of entering a
    // friend's house) belong to the town and are not made here. Needs a loaded game.
    static void VisitHouse(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
