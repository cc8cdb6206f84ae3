#include "app/WindowedMode.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/FrameTarget.h"
#include "app/GameSession.h"
#include "engine/FramePacer.h"

namespace App {

namespace {
// A long stall (a dragged window, a breakpoint) must not make the game jump ahead.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kSoftwareFramesPerSecond = 30;
static_assert(Engine::FramePacer::kHiddenFrameSeconds <= kMaxFrameSeconds,
              "a hidden window's frames must stay whole for the game clock");
}  // namespace

Engine::FramePacer WindowedMode::PacerFor(const FrameTarget& target) {
    // A processor that draws every pixel itself is held to half the usual rate: a still window
    // then takes a fraction of the machine, and the game still reads smoothly.
    if (target.SoftwareRendering())
        return Engine::FramePacer(kSoftwareFramesPerSecond, false);
    return Engine::FramePacer(target.RefreshRate(), target.SwapWaitRequested());
}

double WindowedMode::FrameSeconds(double measured) {
    return std::clamp(measured, 0.0, kMaxFrameSeconds);
}

int WindowedMode::Run(GameSession& session, FrameTarget& target) {
    Engine::Runtime& runtime = session.Runtime();
    runtime.time.virtualClock = false;
    session.StartAtMainMenu();
    Engine::FramePacer pacer = PacerFor(target);
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Clock::time_point last = Clock::now();
    double frameSeconds = Engine::Time::kVirtualFrame;  // the first frame has nothing to measure
    while (target.PumpEvents(runtime.input, runtime.screen)) {
        const bool shown = target.IsShown();
        runtime.Frame(frameSeconds);
        if (pacer.ShouldDraw(shown))
            target.DrawAndPresent(runtime);
        const double busy = Seconds(Clock::now() - last).count();
        std::this_thread::sleep_for(Seconds(pacer.SleepAfter(busy, shown)));
        const Clock::time_point now = Clock::now();
        frameSeconds = FrameSeconds(Seconds(now - last).count());
        last = now;
    }
    return 0;
}

}  // namespace App
