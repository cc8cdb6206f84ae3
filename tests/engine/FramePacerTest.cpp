#include "engine/FramePacer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Engine::FramePacer;

constexpr double kSixtyHertz = 1.0 / 60;

// Runs `frames` shown frames that each took `busy` seconds; returns the last sleep asked.
double ShownFrames(FramePacer& pacer, int frames, double busy) {
    double sleep = 0;
    for (int i = 0; i < frames; ++i) {
        EXPECT_TRUE(pacer.ShouldDraw(true));
        sleep = pacer.SleepAfter(busy, true);
    }
    return sleep;
}

struct RefreshCase {
    const char* name;
    double refreshHz;
    double period;
};

class SwapThatNeverWaits : public ::testing::TestWithParam<RefreshCase> {};

TEST_P(SwapThatNeverWaits, FillsEveryFrameUpToTheRefreshPeriod) {
    FramePacer pacer(GetParam().refreshHz, false);
    EXPECT_TRUE(pacer.Capping());
    EXPECT_DOUBLE_EQ(pacer.RefreshPeriod(), GetParam().period);
    EXPECT_NEAR(pacer.SleepAfter(0.002, true), GetParam().period - 0.002, 1e-12);
    EXPECT_EQ(pacer.SleepAfter(0.05, true), 0);  // a slow frame waits for nothing
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapThatNeverWaits,
                         ::testing::Values(RefreshCase{"UnknownDisplayAsSixtyHertz", 0,
                                                       kSixtyHertz},
                                           RefreshCase{"SixtyHertz", 60, kSixtyHertz},
                                           RefreshCase{"HundredFortyFourHertz", 144, 1.0 / 144}),
                         [](const auto& info) { return std::string(info.param.name); });

struct SwapCase {
    const char* name;
    double busy;  // how long each frame takes, its swap included
    bool capped;  // judged as a swap that does not wait
};

class SwapAskedToWait : public ::testing::TestWithParam<SwapCase> {};

TEST_P(SwapAskedToWait, IsMeasuredBeforeAnyFrameIsHeldBack) {
    FramePacer pacer(60, true);
    EXPECT_EQ(ShownFrames(pacer, FramePacer::kMeasuredFrames, GetParam().busy), 0);
    EXPECT_EQ(pacer.Capping(), GetParam().capped);
    const double sleep = pacer.SleepAfter(GetParam().busy, true);
    EXPECT_NEAR(sleep, GetParam().capped ? kSixtyHertz - GetParam().busy : 0, 1e-12);
}

INSTANTIATE_TEST_SUITE_P(Cases, SwapAskedToWait,
                         ::testing::Values(SwapCase{"VsyncHoldsEachFrame", 0.0166, false},
                                           SwapCase{"VsyncUnavailable", 0.002, true},
                                           SwapCase{"FramesSlowerThanTheDisplay", 0.05, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FramePacer, SlowFirstFramesDoNotHideASwapThatDoesNotWait) {
    FramePacer pacer(60, true);
    ShownFrames(pacer, FramePacer::kMeasuredFrames, 0.05);  // starting up
    EXPECT_FALSE(pacer.Capping());
    ShownFrames(pacer, FramePacer::kMeasuredFrames, 0.002);  // standing still in the menu
    EXPECT_TRUE(pacer.Capping());
}

TEST(FramePacer, HiddenWindowRunsTenFramesASecondAndDrawsOneInFour) {
    FramePacer pacer(60, true);
    ShownFrames(pacer, FramePacer::kMeasuredFrames, 0.002);
    ASSERT_TRUE(pacer.Capping());
    std::vector<bool> drawn;
    for (int i = 0; i < 8; ++i) {
        drawn.push_back(pacer.ShouldDraw(false));
        // Frame and sleep make 0.1 s: the game clock takes each such frame whole.
        EXPECT_NEAR(pacer.SleepAfter(0.01, false), FramePacer::kHiddenFrameSeconds - 0.01, 1e-12);
    }
    EXPECT_EQ(drawn, (std::vector<bool>{true, false, false, false, true, false, false, false}));
    // Shown again: every frame is drawn, and the swap is judged afresh.
    EXPECT_TRUE(pacer.ShouldDraw(true));
    EXPECT_FALSE(pacer.Capping());
    EXPECT_EQ(pacer.SleepAfter(0.002, true), 0);
}

}  // namespace
