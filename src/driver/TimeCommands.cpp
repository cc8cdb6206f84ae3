#include "driver/TimeCommands.h"

#include <cmath>

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DriverContext.h"
#include "engine/Time.h"

namespace Driver {

namespace {
// A day of game-engine time: long enough for any script, short enough to catch a typo.
constexpr double kMaxSeconds = 24 * 3600;
constexpr long kMaxFrames = static_cast<long>(kMaxSeconds * 60);
}  // namespace

long TimeCommands::FramesFor(double seconds) {
    // The small margin keeps 0.5 s at exactly 30 frames despite rounding of the decimal.
    return static_cast<long>(std::ceil(seconds / Engine::Time::kVirtualFrame - 1e-6));
}

void TimeCommands::Wait(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    const double seconds = args.Float(0, "the time in seconds");
    if (seconds < 0 || seconds > kMaxSeconds) {
        throw CommandFailed("the time must be from 0 to " +
                            std::to_string(static_cast<long>(kMaxSeconds)) + " seconds");
    }
    context.StepFrames(FramesFor(seconds));
}

void TimeCommands::Frames(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    context.StepFrames(args.Whole(0, "the frame count", 0, kMaxFrames));
}

}  // namespace Driver
