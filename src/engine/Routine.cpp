/*
 * Drives coroutines as chains: an entry owns the root routine, and a routine that awaits another
 * points to it through its promise. Tick tests only the wait of the innermost routine, resumes it
 * when due, then climbs to each parent whose child has ended, so several levels can go on within
 * one frame. Stopping a routine only sets a flag, which is checked again after code that could
 * have set it; the entry itself leaves the list in RemoveFinished.
 */
#include "engine/Routine.h"

#include <algorithm>
#include <iterator>

namespace Engine {

namespace {
constexpr double kWaitEpsilon = 1e-6;  // absorbs rounding of summed frame durations
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_)
            handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = nullptr;
    }
    return *this;
}

Routine::~Routine() {
    if (handle_)
        handle_.destroy();
}

RoutineHandle RoutineRunner::Start(Routine routine, const LifeToken& owner) {
    auto entry = std::make_unique<Entry>(Entry{nextId_++, std::move(routine), owner});
    // The entry lives on the heap, so this pointer survives the list growing when the routine
    // starts others during its first run.
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    if (std::exception_ptr error = Run(*e, e->routine.GetHandle()))
        Fail(*e, error);
    return RoutineHandle{e->id};
}

void RoutineRunner::Stop(RoutineHandle handle) {
    for (auto& e : entries_) {
        if (e->id == handle.id)
            e->stopped = true;
    }
}

void RoutineRunner::StopOwnedBy(const LifeToken& owner) {
    for (auto& e : entries_) {
        // Two tokens are the same when neither orders before the other. This compares ownership,
        // so it still matches after the owner's token has expired.
        if (!e->owner.owner_before(owner) && !owner.owner_before(e->owner))
            e->stopped = true;
    }
}

bool RoutineRunner::IsRunning(RoutineHandle handle) const {
    for (const auto& e : entries_) {
        if (e->id == handle.id)
            return !e->stopped && !e->routine.Done() && !e->owner.expired();
    }
    return false;
}

namespace {
using Promise = Routine::promise_type;
using Wait = Promise::Wait;

Routine::Handle Innermost(Routine::Handle h) {
    // Follows the chain of awaited routines down to the one that is waiting for something other
    // than a child; that wait decides when the whole chain moves.
    while (h.promise().wait == Wait::Child)
        h = h.promise().child;
    return h;
}

std::exception_ptr TakeError(Routine::Handle h) {
    std::exception_ptr error = h.promise().error;
    // Cleared as it is taken, so an error is handed on once.
    h.promise().error = nullptr;
    return error;
}
}  // namespace

bool RoutineRunner::IsDue(Promise& p, double deltaSeconds) {
    switch (p.wait) {
        case Wait::Seconds:
            if (p.frozen && p.frozen())
                return false;  // a frozen frame does not count
            p.secondsLeft -= deltaSeconds;
            if (p.secondsLeft > kWaitEpsilon)
                return false;
            // With 0.02 s left and a frame of 0.05 s, the wait ends 0.03 s late, and a
            // WaitSeconds{1} issued next starts with 0.97 s left.
            p.overshoot = -p.secondsLeft;
            return true;
        case Wait::Frames:
            // A wait of 0 frames is due at the next tick, just like a wait of 1.
            return --p.framesLeft <= 0;
        case Wait::Until:
            return p.until();
        case Wait::Child:  // Innermost never stops at a routine waiting for its child
        case Wait::None:
            return true;
    }
    return true;
}

std::exception_ptr RoutineRunner::Run(const Entry& e, Routine::Handle h) {
    for (;;) {
        // Cleared first, so a wait seen after the resume is one that this resume set.
        h.promise().wait = Wait::None;
        h.resume();
        if (std::exception_ptr error = TakeError(h))
            return error;
        if (h.done() || h.promise().wait != Wait::Child)
            return nullptr;
        const Routine::Handle child = h.promise().child;
        if (std::exception_ptr error = Run(e, child))
            return error;
        // Either the child is still waiting, and a later tick comes back through ResumeTree, or
        // the tree was stopped or lost its owner while the child ran and the parent must not go
        // on.
        if (!child.done() || !Alive(e))
            return nullptr;
        h.promise().child = nullptr;  // ended: the parent goes on in this same frame
    }
}

std::exception_ptr RoutineRunner::ResumeTree(const Entry& e, Routine::Handle h) {
    Promise& p = h.promise();
    if (p.wait != Wait::Child)
        return Run(e, h);
    // Recurses to the innermost routine first; the parents are then handled on the way back up. An
    // error skips them all, as the whole tree is dropped.
    if (std::exception_ptr error = ResumeTree(e, p.child))
        return error;
    if (!p.child.done() || !Alive(e))
        return nullptr;
    // Dropped before the parent resumes, because the awaiter that owns the child is destroyed once
    // the co_await completes.
    p.child = nullptr;
    return Run(e, h);
}

void RoutineRunner::Fail(Entry& e, const std::exception_ptr& error) {
    // Set before the error is reported, so the routine is never resumed again even if the handler
    // throws or the error is rethrown.
    e.stopped = true;
    if (!onError)
        std::rethrow_exception(error);
    onError(error);
}

void RoutineRunner::Tick(double deltaSeconds, std::size_t startedBefore) {
    // Routines started during this tick wait for the next one.
    const std::size_t count = std::min(entries_.size(), startedBefore);
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (!Alive(*e) || e->routine.Done())
            continue;
        const Routine::Handle root = e->routine.GetHandle();
        // The wait's own condition is caller code and can stop this routine, so it must be checked
        // again before resuming.
        if (!IsDue(Innermost(root).promise(), deltaSeconds) || !Alive(*e))
            continue;
        if (std::exception_ptr error = ResumeTree(*e, root))
            Fail(*e, error);
    }
    RemoveFinished();
}

void RoutineRunner::RemoveFinished() {
    // Destroying a routine runs the destructors of its locals, which may start or stop routines:
    // the finished ones leave the list first and are destroyed once it is whole again.
    std::vector<std::unique_ptr<Entry>> finished;
    // The stable partition keeps the survivors in starting order, which is the order Tick resumes
    // them in.
    auto keep = std::stable_partition(
        entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry>& e) {
            return !(e->stopped || e->owner.expired() || e->routine.Done());
        });
    std::move(keep, entries_.end(), std::back_inserter(finished));
    entries_.erase(keep, entries_.end());
}

void RoutineRunner::Clear() {
    // As in RemoveFinished: the list is empty before any routine's locals are destroyed.
    std::vector<std::unique_ptr<Entry>> all;
    all.swap(entries_);
    all.clear();
}

}  // namespace Engine
