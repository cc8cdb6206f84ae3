/*
 * Opens a real SDL window and checks what its event pump makes of mouse, wheel, finger and quit
 * events. The input tests push events into SDL's queue, call PumpEvents to pass them on to the
 * input and the screen, and read the outcome after BeginFrame. The pump returns false once the
 * window is to close.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Input.h"
#include "engine/Runtime.h"
#include "render/Window.h"

namespace RenderTest {
namespace {

class WindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(window.Open({320, 200, false, "Korvani Life"}, error)) << error;
    }
    // Events go through SDL's own queue, as a player's do.
    static void Push(SDL_Event e) { ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError(); }
    // SDL_Event is a union and this fills its button part, which suits presses and releases; a
    // motion event needs its motion fields set by the caller.
    static SDL_Event Mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
        return e;
    }

    Render::Window window;
    Engine::Input input;
    Engine::Screen screen;
};

TEST_F(WindowTest, OffscreenDriverCountsAsADisplayWhenAskedFor) {
    EXPECT_EQ(Render::Window::DisplayProblem(), "");
    EXPECT_EQ(window.VideoDriver(), "offscreen");
}

TEST_F(WindowTest, ReportsTheDrawableSizeAsTheScreen) {
    ASSERT_TRUE(window.PumpEvents(input, screen));
    EXPECT_EQ(screen.width, window.DrawableWidth());
    EXPECT_EQ(screen.height, window.DrawableHeight());
    EXPECT_GT(screen.width, 0);
}

TEST_F(WindowTest, MouseAndWheelFeedThePointer) {
    Push(Mouse(SDL_MOUSEBUTTONDOWN, 40, 50));
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.y = 1;
    // Both the whole and the precise wheel step are set, so they agree whichever is read.
    wheel.wheel.preciseY = 1;
    wheel.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    Push(wheel);
    ASSERT_TRUE(window.PumpEvents(input, screen));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerDown());
    EXPECT_EQ(input.PointerPosition(), (Engine::Vec2{40, 50}));
    EXPECT_FLOAT_EQ(input.ScrollDelta(), 1);
    input.EndFrame();

    SDL_Event move = Mouse(SDL_MOUSEMOTION, 0, 0);
    move.motion.x = 60;
    move.motion.y = 70;
    Push(move);
    Push(Mouse(SDL_MOUSEBUTTONUP, 60, 70));
    ASSERT_TRUE(window.PumpEvents(input, screen));
    input.BeginFrame();
    EXPECT_TRUE(input.PointerUp());
    EXPECT_EQ(input.PointerPosition(), (Engine::Vec2{60, 70}));
}

TEST_F(WindowTest, FingersBecomeTouchesInPixels) {
    SDL_Event down{};
    down.type = SDL_FINGERDOWN;
    // SDL's finger ids are 64 bits wide, and this one would not fit in 32.
    down.tfinger.fingerId = 987654321012LL;
    down.tfinger.x = 0.5f;
    down.tfinger.y = 0.25f;
    Push(down);
    ASSERT_TRUE(window.PumpEvents(input, screen));
    input.BeginFrame();
    ASSERT_EQ(input.TouchCount(), 1);
    // SDL reports fingers as fractions of the window: on a 320 by 200 screen, 0.5 and 0.25 become
    // 160 and 50.
    EXPECT_EQ(input.GetTouch(0).position,
              (Engine::Vec2{0.5f * static_cast<float>(screen.width),
                            0.25f * static_cast<float>(screen.height)}));
    input.EndFrame();

    SDL_Event up = down;
    up.type = SDL_FINGERUP;
    Push(up);
    ASSERT_TRUE(window.PumpEvents(input, screen));
    input.BeginFrame();
    // The lifted finger still counts in the frame that reports its end, and is dropped by
    // EndFrame.
    ASSERT_EQ(input.TouchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).phase, Engine::TouchPhase::Ended);
    input.EndFrame();
    EXPECT_EQ(input.TouchCount(), 0);
}

TEST_F(WindowTest, ClosingTheWindowEndsThePump) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    EXPECT_FALSE(window.PumpEvents(input, screen));
}

}  // namespace
}  // namespace RenderTest
