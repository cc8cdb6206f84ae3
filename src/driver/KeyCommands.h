#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// A key pressed on a desktop keyboard, through the player's path (the engine's input):
// `key Escape`, `key Enter`, `key F11`.
class KeyCommands {
  public:
    static void Key(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
