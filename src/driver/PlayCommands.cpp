/*
 * Turns the script's two long-play commands into runs: each takes one whole number, checked
 * against an upper bound, and hands it with the context to a player object made for that call
 * alone.
 */
#include "driver/PlayCommands.h"

#include "driver/ArgReader.h"
#include "driver/CommandFailed.h"
#include "driver/DayPlayer.h"
#include "driver/DriverContext.h"
#include "driver/Monkey.h"

namespace Driver {

namespace {
constexpr long kMaxInputs = 100000000;
constexpr long kMaxDays = 100000;
}  // namespace

void PlayCommands::Monkey(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    const long inputs = args.Whole(0, "the number of inputs", 1, kMaxInputs);
    // The seed is optional here; without one a failure could not be replayed, so the command stops
    // before the first input.
    const auto seed = context.Seed();
    if (!seed)
        throw CommandFailed("this run does not know the seed of its random source");
    Driver::Monkey(context, *seed).Run(inputs);
}

void PlayCommands::LiveDays(DriverContext& context, const ScriptCommand& command) {
    ArgReader args(command);
    args.RequireCount(1, 1);
    DayPlayer(context).Live(args.Whole(0, "the number of days", 1, kMaxDays));
}

}  // namespace Driver
