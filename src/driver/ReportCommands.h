#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Reports of what the game holds: `state`, `ui`, `screenshot FILE`.
class ReportCommands {
  public:
    static void State(DriverContext& context, const ScriptCommand& command);
    static void Ui(DriverContext& context, const ScriptCommand& command);
    static void Screenshot(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
