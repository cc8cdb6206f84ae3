/*
 * Watches the thread that runs the frames from a second thread and ends the process when the beats
 * stop for too long. Beat stores the time and the step in atomics; Watch compares that time with
 * the clock at intervals.
 */
#include "driver/FrameWatchdog.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace Driver {

namespace {
constexpr std::chrono::milliseconds kLookEvery{250};
}  // namespace

// The first beat is set here, so time before the first Beat counts towards the limit too.
FrameWatchdog::FrameWatchdog(double limitSeconds, std::string what)
    : limitMs_(static_cast<std::int64_t>(limitSeconds * 1000)),
      what_(std::move(what)),
      frames_(pthread_self()),
      lastBeatMs_(NowMs()),
      thread_([this] { Watch(); }) {}

FrameWatchdog::~FrameWatchdog() {
    {
        // stop_ is a plain bool that Watch reads under this mutex.
        const std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

std::int64_t FrameWatchdog::NowMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void FrameWatchdog::Beat(long step) {
    step_.store(step, std::memory_order_relaxed);
    lastBeatMs_.store(NowMs(), std::memory_order_relaxed);
}

void FrameWatchdog::Watch() {
    std::unique_lock<std::mutex> lock(mutex_);
    // A timeout returns false and leads to a look, so a hang is noticed up to about 250 ms after
    // the limit.
    while (!wake_.wait_for(lock, kLookEvery, [this] { return stop_; })) {
        const std::int64_t silent = NowMs() - lastBeatMs_.load(std::memory_order_relaxed);
        if (silent > limitMs_)
            ReportHang(silent);
    }
}

void FrameWatchdog::ReportHang(std::int64_t silentMs) const {
    std::fprintf(stderr,
                 "korvani-life: hang (%s, input %ld): a frame has not returned for %.1f s\n",
                 what_.c_str(), step_.load(), static_cast<double>(silentMs) / 1000.0);
    std::fflush(stderr);
    pthread_kill(frames_, SIGABRT);
    // Should the signal be caught and the frame go on, the run still ends here.
    std::this_thread::sleep_for(std::chrono::seconds(5));
    std::abort();
}

}  // namespace Driver
