#pragma once

namespace Driver {

class DriverContext;
struct ScriptCommand;

// Input as a window delivers it, for the frames that follow: `press X Y`, `move X Y`,
// `release X Y`, `wheel DY`, `touch-down F X Y`, `touch-move F X Y`, `touch-up F X Y` and
// `resize W H`. None of them runs a frame: `frames N` does, and the first frame after them reads
// them all, as the frame after a window's events does. Recorded sessions are written in them.
class InputCommands {
  public:
    static void Press(DriverContext& context, const ScriptCommand& command);
    static void Move(DriverContext& context, const ScriptCommand& command);
    static void Release(DriverContext& context, const ScriptCommand& command);
    static void Wheel(DriverContext& context, const ScriptCommand& command);
    static void TouchDown(DriverContext& context, const ScriptCommand& command);
    static void TouchMove(DriverContext& context, const ScriptCommand& command);
    static void TouchUp(DriverContext& context, const ScriptCommand& command);
    static void Resize(DriverContext& context, const ScriptCommand& command);
};

}  // namespace Driver
