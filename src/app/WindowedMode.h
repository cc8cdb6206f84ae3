#pragma once

namespace App {

class GameSession;
class FrameTarget;

// The game as a player runs it: a window, the real clock, vsync.
class WindowedMode {
  public:
    // Runs until the window is closed; exit status 0.
    static int Run(GameSession& session, FrameTarget& target);

  private:
    static double FrameSeconds(double measured);
};

}  // namespace App
