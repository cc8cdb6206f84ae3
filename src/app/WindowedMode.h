#pragma once

namespace App {

class GameSession;
class FrameTarget;

// The game as a player runs it: a window and the real clock, at the display's refresh rate
// (vsync, or a sleep where the swap does not wait), a few frames a second while minimised.
class WindowedMode {
  public:
    // Runs until the window is closed; exit status 0.
    static int Run(GameSession& session, FrameTarget& target);

  private:
    static double FrameSeconds(double measured);
};

}  // namespace App
