#pragma once
#include <chrono>
#include <cstdint>

namespace App {

// The clock of a recorded session in a window: the game advances in whole virtual frames (the
// driver's 1/60 s), as many as real time has brought, so that a replay on the virtual clock runs
// the very same frames. After a stall (a dragged window, a slow drawing) it runs at most
// kMaxCatchUp frames at once and lets the rest go, so that the game never rushes to catch up:
// it then lags behind real time, as the real clock's cap of a frame's length makes it do.
class FixedStepClock {
  public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::int64_t kMaxCatchUp = 6;  // 0.1 s, the real clock's longest frame

    explicit FixedStepClock(Clock::time_point start);

    // The frames to run now for the real time that has passed (0 when the next is not due).
    std::int64_t FramesDue(Clock::time_point now);
    // When the next frame falls due.
    Clock::time_point NextDue() const;

  private:
    static Clock::duration FrameLength();

    Clock::time_point origin_;  // when frame 0 was due
    std::int64_t framesRun_ = 0;
};

}  // namespace App
