#pragma once

namespace Engine {
enum class Key;
}

namespace Driver {

class DriverContext;
struct ScriptCommand;

// A key pressed on a desktop keyboard, through the player's path (the engine's input):
// `key Escape`, `key Enter`, `key F11` (each runs a frame), and raw as a recording writes it:
// `press-key NAME` feeds the key for the next frame without running one.
class KeyCommands {
  public:
    static void Key(DriverContext& context, const ScriptCommand& command);
    static void PressKey(DriverContext& context, const ScriptCommand& command);
    // The key's name in scripts ("Escape", "Enter", "F11").
    static const char* Name(Engine::Key key);
};

}  // namespace Driver
