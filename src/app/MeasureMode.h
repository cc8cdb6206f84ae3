#pragma once
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace App {

class GameSession;
class FrameTarget;
struct AppOptions;

// Whole-process figures for the performance table: start-up to the first main-menu frame, the
// main menu's frame cost, peak memory and the set-up time of each scene. Figures, not tests.
class MeasureMode {
  public:
    using ProcessStart = std::chrono::steady_clock::time_point;

    // A scene whose set-up can be timed once `prepare` has put the state it needs in memory;
    // prepare returns an empty text when ready, else why the scene cannot be measured.
    struct SceneProbe {
        std::string scene;
        std::function<std::string(GameSession&)> prepare;
    };
    static std::vector<SceneProbe> Probes();

    // Starts the game as the player's start would (offscreen drawing unless --headless without
    // --render), prints the table to standard output; exit status 0.
    static int Run(const AppOptions& options, ProcessStart processStart);

  private:
    // Mean CPU of one frame, split into the game's update and the drawing.
    struct FrameCost {
        double updateMs = 0;
        double drawMs = 0;
    };
    static FrameCost MeanFrameCost(GameSession& session, FrameTarget* target, int frames);
    static std::string TimeSceneSetUp(GameSession& session, const SceneProbe& probe);
    static double PeakResidentMb();
};

}  // namespace App
