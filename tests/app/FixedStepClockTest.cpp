/*
 * Checks how many frames a fixed-step clock hands out at given moments of real time. The looks of
 * a case go to one clock in order, so frames taken at one look no longer count at the next.
 */
#include "app/FixedStepClock.h"

#include <gtest/gtest.h>

namespace {

using App::FixedStepClock;
using std::chrono::milliseconds;

// Real time since the start, and the frames due at that moment.
struct Look {
    int atMs;
    std::int64_t due;
};

struct ClockCase {
    const char* name;
    std::vector<Look> looks;
};

class FixedSteps : public ::testing::TestWithParam<ClockCase> {};

TEST_P(FixedSteps, RunTheFramesRealTimeBringsAtMostSixAtOnce) {
    const auto start = FixedStepClock::Clock::time_point{} + std::chrono::hours(1);
    FixedStepClock clock(start);
    for (const Look& look : GetParam().looks) {
        const auto now = start + milliseconds(look.atMs);
        EXPECT_EQ(clock.FramesDue(now), look.due) << "at " << look.atMs << " ms";
        // The next frame is due within one frame from now, never in the past.
        EXPECT_GT(clock.NextDue(), now) << "at " << look.atMs << " ms";
        // A sixtieth of a second is about 16.7 ms, and 17 is the next whole millisecond.
        EXPECT_LE(clock.NextDue() - now, milliseconds(17)) << "at " << look.atMs << " ms";
    }
}

// At 100 ms six frames have come due and one was taken at 17 ms, leaving 5. At 2000 ms the cap
// gives 6 and the rest are dropped, so 2001 ms brings 0.
INSTANTIATE_TEST_SUITE_P(Clock, FixedSteps,
                         ::testing::Values(ClockCase{"OneFrameEverySixtiethOfASecond",
                                                     {{10, 0}, {17, 1}, {20, 0}, {34, 1}, {50, 1}}},
                                           ClockCase{"ASlowDrawingRunsTheFramesItMissed",
                                                     {{17, 1}, {100, 5}, {101, 0}}},
                                           ClockCase{"AStallLetsGoWhatIsBeyondTheCap",
                                                     {{17, 1}, {2000, 6}, {2001, 0}, {2017, 1}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
