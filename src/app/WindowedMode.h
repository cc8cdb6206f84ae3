#pragma once
#include "engine/FramePacer.h"

namespace App {

class GameSession;
class FrameTarget;

// The game as a player runs it: a window and the real clock, at the display's refresh rate
// (vsync, or a sleep where the swap does not wait; 30 frames a second when the processor draws),
// a few frames a second while minimised.
class WindowedMode {
  public:
    // Runs until the window is closed; exit status 0.
    static int Run(GameSession& session, FrameTarget& target);

  private:
    static Engine::FramePacer PacerFor(const FrameTarget& target);
    static double FrameSeconds(double measured);
};

}  // namespace App
