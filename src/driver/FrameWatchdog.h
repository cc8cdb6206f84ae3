#pragma once
#include <pthread.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>

namespace Driver {

// Ends the process when a frame does not return in time. A hung frame cannot report itself, so a
// thread of the watchdog's own looks at the beats that the driver gives before every frame; when
// none has come for the limit it prints what was going on and sends SIGABRT to the thread that
// hangs, so that a sanitizer's handler (ASAN_OPTIONS=handle_abort=1) shows where it stands.
class FrameWatchdog {
  public:
    // `what` names the run in the message ("monkey, seed 7").
    FrameWatchdog(double limitSeconds, std::string what);
    ~FrameWatchdog();
    FrameWatchdog(const FrameWatchdog&) = delete;
    FrameWatchdog& operator=(const FrameWatchdog&) = delete;

    // Before a frame, on the thread that runs the frames; `step` is told in the message.
    void Beat(long step);

  private:
    static std::int64_t NowMs();
    void Watch();
    [[noreturn]] void ReportHang(std::int64_t silentMs) const;

    const std::int64_t limitMs_;
    const std::string what_;
    const pthread_t frames_;
    std::atomic<std::int64_t> lastBeatMs_;
    std::atomic<long> step_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    std::thread thread_;  // last: starts once everything it reads is set
};

}  // namespace Driver
