#pragma once
#include <string>
#include <vector>

#include "driver/ScriptCommand.h"

namespace App {

class GameSession;
class FrameTarget;
struct AppOptions;

// Runs a driver script against the game: headless on the virtual clock (drawn offscreen with
// --render), or in a window.
class ScriptMode {
  public:
    // Reads and splits the script; throws UsageError when the file cannot be read.
    static std::vector<Driver::ScriptCommand> Load(const std::string& path);
    // Exit status: 0 passed, 1 failed. `target` draws the frames, or is null.
    static int Run(GameSession& session, const AppOptions& options,
                   const std::vector<Driver::ScriptCommand>& script, FrameTarget* target);
};

}  // namespace App
