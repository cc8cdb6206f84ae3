#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Advancing the virtual clock: `wait S`, `frames N`.
class TimeCommands {
  public:
    static void Wait(DriverContext& context, const ScriptCommand& command);
    static void Frames(DriverContext& context, const ScriptCommand& command);

    // Whole frames that cover the given seconds (any positive time is at least one frame).
    static long FramesFor(double seconds);
};

}  // namespace Driver
