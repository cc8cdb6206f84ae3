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
// Seconds during which `frozen` holds do not count (the game stops its clock during a fade):
// the wait ends once `seconds` of unfrozen frames have passed.
struct WaitUnfrozenSeconds {
    double seconds;
    std::function<bool()> frozen;
};
struct NextFrame {};
struct WaitFrames {
    int frames;
};
struct WaitUntil {
    std::function<bool()> condition;
};

// Note for every routine: GCC 12 destroys twice a temporary that a co_await's operand creates by
// conversion (a lambda passed for a std::function parameter, a literal for a std::string). Pass
// named locals, or values of the parameter's exact type, to a routine that is awaited.
// A timed routine written as a C++20 coroutine:
//     Routine Clock() { for (;;) { co_await WaitSeconds{1}; AdvanceMinute(); } }
// It runs on its scene's RoutineRunner, which resumes it when its wait is over, and is destroyed
// without resuming once its owner is gone or it is stopped. A routine may `co_await` another
// routine: the child starts at once, the parent goes on the moment the child ends (in the same
// frame), and the child goes with its parent.
class Routine {
  public:
    struct promise_type;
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

struct Routine::promise_type {
    enum class Wait { None, Seconds, Frames, Until, Child };
    Wait wait = Wait::None;
    double secondsLeft = 0;
    std::function<bool()> frozen;  // of a Seconds wait that skips frozen frames
    // How far past its end the last finished seconds wait ran (the rest of its frame). A seconds
    // wait issued before the routine next suspends on anything else starts that much short, so
    // a clock of one-second waits keeps real time at any frame rate.
    double overshoot = 0;
    int framesLeft = 0;
    std::function<bool()> until;
    Handle child;  // the routine awaited, owned by the ChildWait of the co_await
    std::exception_ptr error;

    // What `co_await routine` suspends on. It owns the child for as long as the parent waits, so
    // a parent that is stopped takes its child with it, before its own locals go.
    struct ChildWait {
        Routine routine;
        bool await_ready() const noexcept { return routine.Done(); }  // an empty routine
        void await_suspend(Handle parent) const noexcept {
            parent.promise().wait = Wait::Child;
            parent.promise().child = routine.GetHandle();
        }
        void await_resume() const noexcept {}
    };

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }

    std::suspend_always await_transform(WaitSeconds w) {
        WaitFor(w.seconds, nullptr);
        return {};
    }
    // The awaitables that hold a function must be named locals, awaited by reference: GCC 12
    // destroys a temporary awaitable that holds a function twice when the co_await resumes in
    // a later frame. The deleted overloads make `co_await WaitUntil{...}` a compile error.
    std::suspend_always await_transform(const WaitUnfrozenSeconds& w) {
        WaitFor(w.seconds, w.frozen);
        return {};
    }
    std::suspend_always await_transform(WaitUnfrozenSeconds&&) = delete;
    std::suspend_always await_transform(NextFrame) {
        WaitForFrames(1);
        return {};
    }
    std::suspend_always await_transform(WaitFrames w) {
        WaitForFrames(w.frames);
        return {};
    }
    std::suspend_always await_transform(WaitUntil&&) = delete;
    std::suspend_always await_transform(const WaitUntil& w) {
        wait = Wait::Until;
        until = w.condition;
        overshoot = 0;
        return {};
    }
    ChildWait await_transform(Routine routine) {
        overshoot = 0;
        return ChildWait{std::move(routine)};
    }

  private:
    void WaitFor(double seconds, std::function<bool()> frozenTest) {
        wait = Wait::Seconds;
        secondsLeft = seconds - overshoot;
        overshoot = 0;
        frozen = std::move(frozenTest);
    }
    void WaitForFrames(int frames) {
        wait = Wait::Frames;
        framesLeft = frames;
        overshoot = 0;
    }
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
    // Called with the exception of a routine that failed (or of a routine it awaited); the
    // routine is dropped.
    std::function<void(std::exception_ptr)> onError;

  private:
    struct Entry {
        std::uint64_t id;
        Routine routine;
        std::weak_ptr<const char> owner;
        bool stopped = false;
    };
    static bool Alive(const Entry& e) { return !e.stopped && !e.owner.expired(); }
    static bool IsDue(Routine::promise_type& p, double deltaSeconds);
    // Resumes h, starts at once each routine it then awaits, and goes on with h when that one
    // has ended. Returns the first error raised on the way.
    static std::exception_ptr Run(const Entry& e, Routine::Handle h);
    // Resumes the innermost routine awaited from h, whose wait is over, and each parent whose
    // child thereby ended.
    static std::exception_ptr ResumeTree(const Entry& e, Routine::Handle h);
    // Reports the error of a routine tree and drops the tree.
    void Fail(Entry& e, const std::exception_ptr& error);
    void RemoveFinished();

    std::vector<std::unique_ptr<Entry>> entries_;
    std::uint64_t nextId_ = 1;
};

}  // namespace Engine
