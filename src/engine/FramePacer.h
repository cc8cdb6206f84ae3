#pragma once
#include <vector>

namespace Engine {

// Paces the frames of a window. When the buffer swap waits for the display (vsync), frames come
// at the display's rate already and the pacer adds nothing. When it does not (a virtual display,
// some drivers, a swap interval of 0), the pacer fills each frame up to the display's refresh
// period with a sleep, instead of drawing as fast as every core allows. Whether the swap waits
// is measured: the frames that take well under a refresh period give it away. While the window
// is minimised or hidden, frames come a few times a second and only some of them are drawn.
// It only decides; the caller measures the frames and sleeps.
class FramePacer {
  public:
    static constexpr double kUnknownRefreshHz = 60;
    // Frames measured at a time before judging whether the swap waits.
    static constexpr int kMeasuredFrames = 30;
    // A swap that waits makes a frame last about a refresh period; one that does not leaves
    // most frames shorter than this share of it.
    static constexpr double kWaitingShare = 0.75;
    // A hidden window's frame: the longest frame the game clock takes whole, so that game time
    // keeps pace with real time while nobody looks.
    static constexpr double kHiddenFrameSeconds = 0.1;
    static constexpr int kHiddenDrawEvery = 4;  // 2.5 pictures a second

    // refreshHz: the display's (0 when unknown). swapMayWait: the swap was asked to wait for the
    // display; when it was not, it surely does not.
    FramePacer(double refreshHz, bool swapMayWait);

    // Whether to draw the coming frame.
    bool ShouldDraw(bool shown);
    // After a frame that took busySeconds (its swap included): how long to sleep before the
    // next one.
    double SleepAfter(double busySeconds, bool shown);

    double RefreshPeriod() const { return period_; }
    // Whether shown frames are held to the refresh period (the swap does not wait).
    bool Capping() const { return capping_; }

  private:
    void Measure(double busySeconds);

    double period_;
    bool swapMayWait_;
    bool capping_;
    std::vector<double> measured_;  // busy times of uncapped frames, judged in batches
    int hiddenFrames_ = 0;
};

}  // namespace Engine
