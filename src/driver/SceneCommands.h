#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// `load-scene NAME`: loads a registered scene as the game does (at the end of a frame, the old
// scene's objects and routines gone), then runs that frame. For the places a script cannot walk
// to yet: house building mode is entered from the menu hub, which is still to come.
class SceneCommands {
  public:
    static void LoadScene(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
