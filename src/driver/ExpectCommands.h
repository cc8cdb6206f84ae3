#pragma once
#include <string>

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Checks on what the player sees (`expect-text`, `expect-no-text`, `expect-scene`) and on the
// game as a save would write it now (`expect-state KEY VALUE`); `expect-seed N` checks that the
// game's random source was seeded with N (a recorded session replays only with its own seed).
class ExpectCommands {
  public:
    static void ExpectText(DriverContext& context, const ScriptCommand& command);
    static void ExpectNoText(DriverContext& context, const ScriptCommand& command);
    static void ExpectScene(DriverContext& context, const ScriptCommand& command);
    static void ExpectState(DriverContext& context, const ScriptCommand& command);
    static void ExpectSeed(DriverContext& context, const ScriptCommand& command);

  private:
    static bool SomeLabelReads(DriverContext& context, const std::string& text);
};

}  // namespace Driver
