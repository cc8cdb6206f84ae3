#include "engine/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::FramePacer(double refreshHz, bool swapMayWait)
    : period_(1.0 / (refreshHz > 0 ? refreshHz : kUnknownRefreshHz)),
      swapMayWait_(swapMayWait),
      capping_(!swapMayWait) {
    measured_.reserve(kMeasuredFrames);
}

bool FramePacer::ShouldDraw(bool shown) {
    if (shown) {
        hiddenFrames_ = 0;
        return true;
    }
    return hiddenFrames_++ % kHiddenDrawEvery == 0;
}

void FramePacer::Measure(double busySeconds) {
    measured_.push_back(busySeconds);
    if (measured_.size() < static_cast<std::size_t>(kMeasuredFrames))
        return;
    // The median: a slow first frame or a stall must not decide it.
    auto middle = measured_.begin() + kMeasuredFrames / 2;
    std::nth_element(measured_.begin(), middle, measured_.end());
    capping_ = *middle < kWaitingShare * period_;
    measured_.clear();
}

double FramePacer::SleepAfter(double busySeconds, bool shown) {
    if (!shown) {
        // A minimised window's swap may behave otherwise: judge it afresh once shown again.
        capping_ = !swapMayWait_;
        measured_.clear();
        return std::max(0.0, kHiddenFrameSeconds - busySeconds);
    }
    if (!capping_) {
        Measure(busySeconds);
        return 0;
    }
    return std::max(0.0, period_ - busySeconds);
}

}  // namespace Engine
