#include "app/WindowedMode.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/FixedStepClock.h"
#include "app/FrameTarget.h"
#include "app/GameSession.h"
#include "driver/ScriptRecorder.h"
#include "engine/FramePacer.h"

namespace App {

namespace {
// A long stall (a dragged window, a breakpoint) must not make the game jump ahead.
constexpr double kMaxFrameSeconds = 0.1;
constexpr double kSoftwareFramesPerSecond = 30;
static_assert(Engine::FramePacer::kHiddenFrameSeconds <= kMaxFrameSeconds,
              "a hidden window's frames must stay whole for the game clock");
static_assert(FixedStepClock::kMaxCatchUp * Engine::Time::kVirtualFrame <= kMaxFrameSeconds + 1e-9,
              "a recorded session catches up no more than the real clock's longest frame");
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

int WindowedMode::Run(GameSession& session, FrameTarget& target, const Options& options) {
    session.StartAtMainMenu();
    if (!options.recordPath.empty())
        return RunRecorded(session, target, options);
    return RunOnRealClock(session, target, options.feed);
}

bool WindowedMode::Pump(GameSession& session, FrameTarget& target, const EventFeed& feed) {
    Engine::Runtime& runtime = session.Runtime();
    if (feed)
        feed(runtime);
    return target.PumpEvents(runtime.input, runtime.screen);
}

int WindowedMode::RunOnRealClock(GameSession& session, FrameTarget& target, const EventFeed& feed) {
    Engine::Runtime& runtime = session.Runtime();
    runtime.time.virtualClock = false;
    Engine::FramePacer pacer = PacerFor(target);
    using Clock = std::chrono::steady_clock;
    using Seconds = std::chrono::duration<double>;
    Clock::time_point last = Clock::now();
    double frameSeconds = Engine::Time::kVirtualFrame;  // the first frame has nothing to measure
    while (Pump(session, target, feed)) {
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

int WindowedMode::RunRecorded(GameSession& session, FrameTarget& target, const Options& options) {
    Engine::Runtime& runtime = session.Runtime();
    runtime.time.virtualClock = true;
    // The main menu's first frame runs before any input, as the driver's start-up frame does;
    // the recording starts after it.
    runtime.Frame(Engine::Time::kVirtualFrame);
    target.DrawAndPresent(runtime);
    Driver::ScriptRecorder recorder(options.recordPath, runtime, session.Seed());
    FixedStepClock clock(FixedStepClock::Clock::now());
    while (Pump(session, target, options.feed)) {
        const std::int64_t due = clock.FramesDue(FixedStepClock::Clock::now());
        for (std::int64_t i = 0; i < due; ++i) {
            recorder.BeforeFrame();
            runtime.Frame(Engine::Time::kVirtualFrame);
        }
        if (due > 0 && target.IsShown())
            target.DrawAndPresent(runtime);
        std::this_thread::sleep_until(clock.NextDue());
    }
    return 0;
}

}  // namespace App
