#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Long plays for quality runs: `monkey N` (N random inputs, see Monkey).
class PlayCommands {
  public:
    static void Monkey(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
