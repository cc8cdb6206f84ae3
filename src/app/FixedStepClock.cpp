#include "app/FixedStepClock.h"

#include "engine/Time.h"

namespace App {

FixedStepClock::FixedStepClock(Clock::time_point start) : origin_(start) {}

FixedStepClock::Clock::duration FixedStepClock::FrameLength() {
    return std::chrono::duration_cast<Clock::duration>(
        std::chrono::duration<double>(Engine::Time::kVirtualFrame));
}

std::int64_t FixedStepClock::FramesDue(Clock::time_point now) {
    const std::int64_t dueByNow = (now - origin_) / FrameLength();
    std::int64_t frames = dueByNow - framesRun_;
    if (frames <= 0)
        return 0;
    if (frames > kMaxCatchUp) {
        // What is beyond the cap is let go: the origin moves so that it is never due again.
        origin_ += FrameLength() * (frames - kMaxCatchUp);
        frames = kMaxCatchUp;
    }
    framesRun_ += frames;
    return frames;
}

FixedStepClock::Clock::time_point FixedStepClock::NextDue() const {
    return origin_ + FrameLength() * (framesRun_ + 1);
}

}  // namespace App
