#include "engine/Routine.h"

#include <algorithm>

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
    Entry* e = entry.get();
    entries_.push_back(std::move(entry));
    Resume(*e);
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

bool RoutineRunner::IsDue(Entry& e, double deltaSeconds) {
    auto& p = e.routine.GetHandle().promise();
    using Wait = Routine::promise_type::Wait;
    switch (p.wait) {
        case Wait::Seconds:
            p.secondsLeft -= deltaSeconds;
            return p.secondsLeft <= kWaitEpsilon;
        case Wait::Frames:
            return --p.framesLeft <= 0;
        case Wait::Until:
            return p.until();
        case Wait::None:
            return true;
    }
    return true;
}

void RoutineRunner::Resume(Entry& e) {
    auto h = e.routine.GetHandle();
    h.promise().wait = Routine::promise_type::Wait::None;
    h.resume();
    if (h.promise().error) {
        e.stopped = true;
        auto error = h.promise().error;
        h.promise().error = nullptr;
        if (onError) {
            onError(error);
        } else {
            std::rethrow_exception(error);
        }
    }
}

void RoutineRunner::Tick(double deltaSeconds, std::size_t startedBefore) {
    // Routines started during this tick wait for the next one.
    const std::size_t count = std::min(entries_.size(), startedBefore);
    for (std::size_t i = 0; i < count && i < entries_.size(); ++i) {
        Entry* e = entries_[i].get();
        if (e->stopped || e->owner.expired() || e->routine.Done())
            continue;
        if (IsDue(*e, deltaSeconds) && !e->stopped && !e->owner.expired())
            Resume(*e);
    }
    RemoveFinished();
}

void RoutineRunner::RemoveFinished() {
    std::erase_if(entries_, [](const std::unique_ptr<Entry>& e) {
        return e->stopped || e->owner.expired() || e->routine.Done();
    });
}

void RoutineRunner::Clear() {
    entries_.clear();
}

}  // namespace Engine
