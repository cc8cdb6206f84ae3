#pragma once
#include <functional>
#include <string>

#include "engine/FramePacer.h"

namespace Engine {
class Runtime;
}

namespace App {

class GameSession;
class FrameTarget;

// The game as a player runs it: a window and the real clock, at the display's refresh rate
// (vsync, or a sleep where the swap does not wait; 30 frames a second when the processor draws),
// a few frames a second while minimised.
//
// A recorded session (--record) runs on fixed steps instead: every frame is the virtual clock's
// 1/60 s, as many frames as real time brings (FixedStepClock), drawn once per batch, and the
// session's input and frames are written as a driver script (Driver::ScriptRecorder). The window
// keeps real time, and the headless driver, running the same frames with the same input,
// reaches the same state.
class WindowedMode {
  public:
    // Called before each look at the window's events; it may push events of its own into the
    // window's queue, as a player's would arrive (tests drive a window with it).
    using EventFeed = std::function<void(const Engine::Runtime&)>;
    struct Options {
        std::string recordPath;  // empty: no recording, the real clock
        EventFeed feed;
    };

    // Runs until the window is closed; exit status 0.
    static int Run(GameSession& session, FrameTarget& target, const Options& options);

  private:
    static int RunOnRealClock(GameSession& session, FrameTarget& target, const EventFeed& feed);
    static int RunRecorded(GameSession& session, FrameTarget& target, const Options& options);
    static bool Pump(GameSession& session, FrameTarget& target, const EventFeed& feed);
    static Engine::FramePacer PacerFor(const FrameTarget& target);
    static double FrameSeconds(double measured);
};

}  // namespace App
