#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Long plays for quality runs: `monkey N` (N random inputs, see Monkey) and `live-days N` (N
// game days of a routine, see DayPlayer).
class PlayCommands {
  public:
    static void Monkey(DriverContext& context, const ScriptCommand& command);
    static void LiveDays(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
