/*
 * Turns input commands of a script into calls on the engine's input, and `resize` into a new
 * screen size. The helpers check the number of words and read them first, so a command whose words
 * are refused leaves input and screen as they were. Nothing here steps a frame.
 */
#include "driver/InputCommands.h"

#include "driver/ArgReader.h"
#include "driver/DriverContext.h"
#include "engine/Runtime.h"

namespace Driver {

namespace {
// A window may report the pointer a little outside itself while a button is held, so points are
// only required to be numbers.
constexpr long kMaxFinger = 63;
constexpr long kMaxSide = 16384;

// Braces evaluate from left to right, so X is read before Y and a bad X is the one reported first.
Engine::Vec2 PointAt(const ArgReader& args, std::size_t first) {
    return {args.Float(first, "X"), args.Float(first + 1, "Y")};
}

Engine::Vec2 PointOnly(const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(2, 2);
    return PointAt(args, 0);
}

struct FingerPoint {
    int finger;
    Engine::Vec2 point;
};

// The finger comes first and the point starts at word 1: `touch-down 1 200 300` is finger 1 at
// (200, 300). The bound on the finger also keeps the cast to int from losing anything.
FingerPoint FingerAndPoint(const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(3, 3);
    const int finger = static_cast<int>(args.Whole(0, "the finger", 0, kMaxFinger));
    return {finger, PointAt(args, 1)};
}
}  // namespace

void InputCommands::Press(DriverContext& context, const ScriptCommand& command) {
    context.Runtime().input.PressPointer(PointOnly(command));
}

void InputCommands::Move(DriverContext& context, const ScriptCommand& command) {
    context.Runtime().input.MovePointer(PointOnly(command));
}

void InputCommands::Release(DriverContext& context, const ScriptCommand& command) {
    context.Runtime().input.ReleasePointer(PointOnly(command));
}

void InputCommands::Wheel(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    context.Runtime().input.AddScroll(args.Float(0, "DY"));
}

void InputCommands::TouchDown(DriverContext& context, const ScriptCommand& command) {
    const FingerPoint touch = FingerAndPoint(command);
    context.Runtime().input.TouchDown(touch.finger, touch.point);
}

void InputCommands::TouchMove(DriverContext& context, const ScriptCommand& command) {
    const FingerPoint touch = FingerAndPoint(command);
    context.Runtime().input.TouchMove(touch.finger, touch.point);
}

void InputCommands::TouchUp(DriverContext& context, const ScriptCommand& command) {
    const FingerPoint touch = FingerAndPoint(command);
    context.Runtime().input.TouchUp(touch.finger, touch.point);
}

void InputCommands::Resize(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(2, 2);
    // A side of 0 is refused. Both sides are read before the screen is set, so a bad height does
    // not leave a new width behind.
    const int width = static_cast<int>(args.Whole(0, "the width", 1, kMaxSide));
    const int height = static_cast<int>(args.Whole(1, "the height", 1, kMaxSide));
    // DriverContext::Scene lays out for this size, so a query sees it even before the next frame.
    context.Runtime().screen = {width, height};
}

}  // namespace Driver
