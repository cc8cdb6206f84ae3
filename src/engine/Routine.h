#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ObjectRef.h"

namespace Engine {

// Awaitables of a routine.
struct WaitSeconds {
    double seconds;
};
struct NextFrame {};
struct WaitFrames {
    int frames;
};
struct WaitUntil {
    std::function<bool()> condition;
};

// A timed routine written as a C++20 coroutine:
//     Routine Clock() { for (;;) { co_await WaitSeconds{1}; AdvanceMinute(); } }
// It runs on its scene's RoutineRunner, which resumes it when its wait is over, and is destroyed
// without resuming once its owner is gone or it is stopped.
class Routine {
  public:
    struct promise_type {
        enum class Wait { None, Seconds, Frames, Until };
        Wait wait = Wait::None;
        double secondsLeft = 0;
        int framesLeft = 0;
        std::function<bool()> until;
        std::exception_ptr error;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        std::suspend_always await_transform(WaitSeconds w) {
            wait = Wait::Seconds;
            secondsLeft = w.seconds;
            return {};
        }
        std::suspend_always await_transform(NextFrame) {
            wait = Wait::Frames;
            framesLeft = 1;
            return {};
        }
        std::suspend_always await_transform(WaitFrames w) {
            wait = Wait::Frames;
            framesLeft = w.frames;
            return {};
        }
        std::suspend_always await_transform(WaitUntil w) {
            wait = Wait::Until;
            until = std::move(w.condition);
            return {};
        }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool Done() const { return !handle_ || handle_.done(); }
    Handle GetHandle() const { return handle_; }

  private:
    Handle handle_;
};

// Identifies a started routine; 0 is none.
struct RoutineHandle {
    std::uint64_t id = 0;
    bool IsValid() const { return id != 0; }
};

// Runs the routines of one scene, once per frame after the components' updates.
class RoutineRunner {
  public:
    // Runs the routine up to its first wait at once, then keeps it while `owner` lives.
    RoutineHandle Start(Routine routine, const LifeToken& owner);
    void Stop(RoutineHandle handle);
    // Stops every routine started for this owner (its object is being destroyed).
    void StopOwnedBy(const LifeToken& owner);
    bool IsRunning(RoutineHandle handle) const;
    // Advances every routine's wait by one frame of `deltaSeconds` and resumes those that are due.
    // Only the first `startedBefore` routines take part (those started before the frame began:
    // one started by an Update waits from the next frame on, as NextFrame says).
    void Tick(double deltaSeconds, std::size_t startedBefore = SIZE_MAX);
    void Clear();
    std::size_t Count() const { return entries_.size(); }
    // Called with the exception of a routine that failed; the routine is dropped.
    std::function<void(std::exception_ptr)> onError;

  private:
    struct Entry {
        std::uint64_t id;
        Routine routine;
        std::weak_ptr<const char> owner;
        bool stopped = false;
    };
    bool IsDue(Entry& e, double deltaSeconds);
    void Resume(Entry& e);
    void RemoveFinished();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Engine
