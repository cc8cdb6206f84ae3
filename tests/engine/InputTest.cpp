/*
 * Tests how pointer, scroll and touch events that arrive between frames become the state that one
 * frame reads, and how the virtual clock counts. The Input tests feed events, call BeginFrame,
 * read the state and call EndFrame before feeding the next events. That order matters, because
 * BeginFrame makes the gathered events visible and one-frame values are gone by the following
 * frame.
 */
#include "engine/Input.h"

#include <gtest/gtest.h>

#include <functional>

#include "EngineTestSupport.h"

namespace {

using Engine::Input;
using Engine::TouchPhase;
using Engine::Vec2;

// What the pointer reads during one frame.
struct PointerFrame {
    // These are not exclusive: `held` is still true in the frame of the release, and a quick tap
    // sets all three at once.
    bool down, held, up;
};

// Feeds `feed[i]` before frame i and checks what the frame reads.
struct EdgeCase {
    const char* name;
    // One entry per frame. `expected` needs at least as many entries, because the loop runs over
    // the size of `feed` and indexes both.
    std::vector<std::function<void(Input&)>> feed;
    std::vector<PointerFrame> expected;
};

void Nothing(Input&) {}
void Press(Input& in) {
    in.PressPointer({10, 10});
}
void Release(Input& in) {
    in.ReleasePointer({12, 10});
}
void Tap(Input& in) {
    in.PressPointer({10, 10});
    in.ReleasePointer({12, 10});
}

class PointerEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(PointerEdges, DownAndUpLastOneFrameHeldLastsBetween) {
    Input input;
    const EdgeCase& c = GetParam();
    for (std::size_t i = 0; i < c.feed.size(); ++i) {
        c.feed[i](input);
        input.BeginFrame();
        EXPECT_EQ(input.PointerDown(), c.expected[i].down) << "frame " << i;
        EXPECT_EQ(input.PointerHeld(), c.expected[i].held) << "frame " << i;
        EXPECT_EQ(input.PointerUp(), c.expected[i].up) << "frame " << i;
        input.EndFrame();
    }
}

// A tap that begins and ends between two frames must not get lost, so it reads as down, held and
// up in one frame. A release without a press reports only up.
INSTANTIATE_TEST_SUITE_P(
    Cases, PointerEdges,
    ::testing::Values(EdgeCase{"PressHoldRelease",
                               {Press, Nothing, Release, Nothing},
                               {{true, true, false},
                                {false, true, false},
                                {false, true, true},
                                {false, false, false}}},
                      EdgeCase{"TapBetweenTwoFrames",
                               {Tap, Nothing},
                               {{true, true, true}, {false, false, false}}},
                      EdgeCase{"ReleaseWithoutPress", {Release}, {{false, false, true}}},
                      EdgeCase{"TwoTaps", {Tap, Tap}, {{true, true, true}, {true, true, true}}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Input, PressAndReleaseInOneGapKeepTheirOwnPositions) {
    Input input;
    input.PressPointer({100, 200});
    input.MovePointer({150, 200});
    input.ReleasePointer({300, 200});
    input.BeginFrame();
    // The press keeps its own point although the pointer moved 200 units before the frame began,
    // so code can tell where a drag started.
    EXPECT_EQ(input.PointerPressPosition(), Vec2(100, 200));
    EXPECT_EQ(input.PointerPosition(), Vec2(300, 200));
    input.EndFrame();
    input.MovePointer({5, 6});
    input.BeginFrame();
    EXPECT_EQ(input.PointerPosition(), Vec2(5, 6));
    EXPECT_EQ(input.PointerPressPosition(), Vec2(100, 200));  // the last press's point
}

TEST(Input, ScrollLastsOneFrameAndSumsWhatArrived) {
    Input input;
    input.AddScroll(1.5f);
    input.AddScroll(-0.5f);
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 1.0f);
    input.EndFrame();
    input.BeginFrame();
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 0.0f);
}

TEST(Input, TouchesGoThroughTheirPhases) {
    Input input;
    input.TouchDown(1, {10, 10});
    input.TouchDown(2, {50, 50});
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    input.EndFrame();

    input.TouchMove(1, {14, 13});
    input.TouchMove(1, {16, 18});
    input.BeginFrame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    // Moves within one gap add up: from (10, 10) through (14, 13) to (16, 18) is (6, 8), not just
    // the last step.
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(6, 8));
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Stationary);
    input.EndFrame();

    input.TouchUp(2, {52, 50});
    input.BeginFrame();
    // A lifted finger stays in the list for one more frame so that its Ended phase can be read;
    // the next BeginFrame no longer lists it.
    ASSERT_EQ(input.TouchCount(), 2);
    EXPECT_EQ(input.GetTouch(1).phase, TouchPhase::Ended);
    EXPECT_EQ(input.GetTouch(0).deltaPosition, Vec2(0, 0));
    input.EndFrame();
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 1);
    EXPECT_THROW(input.GetTouch(1), std::out_of_range);
}

using Clock = EngineTest::RuntimeTest;

TEST_F(Clock, VirtualClockCountsFramesAndSceneTime) {
    LoadEmpty();
    Frames(90);
    EXPECT_TRUE(rt.time.virtualClock);
    EXPECT_DOUBLE_EQ(rt.time.deltaTime, 1.0 / 60);
    EXPECT_NEAR(rt.time.time, 1.5, 1e-9);
    EXPECT_EQ(rt.time.frameCount, 90u);
    // Loading a scene sets `time` back to 0, while unscaledTime and frameCount run on: 90 and 30
    // frames make 120 frames, or 2 seconds.
    rt.scenes.LoadNow("Test");
    EXPECT_EQ(rt.time.time, 0);
    Frames(30);
    EXPECT_NEAR(rt.time.time, 0.5, 1e-9);
    EXPECT_NEAR(rt.time.unscaledTime, 2.0, 1e-9);
    EXPECT_EQ(rt.time.frameCount, 120u);
}

}  // namespace
