#include "app/WindowedMode.h"

#include <algorithm>
#include <chrono>

#include "app/FrameTarget.h"
#include "app/GameSession.h"

namespace App {

namespace {
// A long stall (a dragged window, a breakpoint) must not make the game jump ahead.
constexpr double kMaxFrameSeconds = 0.1;
}  // namespace

double WindowedMode::FrameSeconds(double measured) {
    return std::clamp(measured, 0.0, kMaxFrameSeconds);
}

int WindowedMode::Run(GameSession& session, FrameTarget& target) {
    Engine::Runtime& runtime = session.Runtime();
    runtime.time.virtualClock = false;
    session.StartAtMainMenu();
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    double frameSeconds = Engine::Time::kVirtualFrame;  // the first frame has nothing to measure
    while (target.PumpEvents(runtime.input, runtime.screen)) {
        runtime.Frame(frameSeconds);
        target.DrawAndPresent(runtime);
        const Clock::time_point now = Clock::now();
        frameSeconds = FrameSeconds(std::chrono::duration<double>(now - last).count());
        last = now;
    }
    return 0;
}

}  // namespace App
