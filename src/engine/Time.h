#pragma once
#include <cstdint>

namespace Engine {

// Frame timing: real (window) or virtual (headless, fixed 60 frames per second).
class Time {
  public:
    static constexpr double kVirtualFrame = 1.0 / 60.0;

    double deltaTime = 0;     // duration of the current frame, seconds
    double time = 0;          // seconds since the active scene was loaded
    double unscaledTime = 0;  // seconds since start
    std::uint64_t frameCount = 0;
    bool virtualClock = true;

    void Advance(double frameSeconds);
    void ResetSceneTime() { time = 0; }
};

}  // namespace Engine
