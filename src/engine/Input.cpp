/*
 * Gathers input that arrives between frames and turns it into state that holds still for one
 * frame. Pointer, wheel and key feeds land in queued fields, which BeginFrame copies to the ones
 * the queries read. Touches skip that queue and change touches_ at once. EndFrame clears the
 * one-frame edges, so the queries belong between BeginFrame and EndFrame.
 */
#include "engine/Input.h"

#include <algorithm>

namespace Engine {

void Input::Tell(const InputEvent& event) const {
    if (onFeed)
        onFeed(event);
}

void Input::PressKey(Key key) {
    queuedKeys_[Index(key)] = true;
    Tell({.kind = InputEvent::Kind::KeyPress,
          .position = {},
          .scroll = 0,
          .fingerId = 0,
          .key = key});
}

void Input::MovePointer(Vec2 position) {
    Tell({.kind = InputEvent::Kind::Move, .position = position});
    queuedPosition_ = position;
}

void Input::AddScroll(float delta) {
    Tell({.kind = InputEvent::Kind::Scroll, .position = {}, .scroll = delta});
    queuedScroll_ += delta;
}

void Input::PressPointer(Vec2 position) {
    Tell({.kind = InputEvent::Kind::Press, .position = position});
    queuedPosition_ = position;
    queuedPressPosition_ = position;
    queuedDown_ = true;
}

void Input::ReleasePointer(Vec2 position) {
    Tell({.kind = InputEvent::Kind::Release, .position = position});
    queuedPosition_ = position;
    queuedUp_ = true;
}

Touch* Input::FindTouch(int fingerId) {
    for (auto& t : touches_) {
        if (t.fingerId == fingerId)
            return &t;
    }
    return nullptr;
}

void Input::TouchDown(int fingerId, Vec2 position) {
    Tell({.kind = InputEvent::Kind::TouchDown,
          .position = position,
          .scroll = 0,
          .fingerId = fingerId});
    // A second down for a finger already listed only moves it, which keeps one entry per finger.
    if (Touch* t = FindTouch(fingerId)) {
        t->position = position;
        return;
    }
    touches_.push_back(Touch{fingerId, position, {}, TouchPhase::Began});
}

void Input::TouchMove(int fingerId, Vec2 position) {
    Tell({.kind = InputEvent::Kind::TouchMove,
          .position = position,
          .scroll = 0,
          .fingerId = fingerId});
    if (Touch* t = FindTouch(fingerId)) {
        // Several moves can arrive in one frame, so they add up: 10 to 13 to 18 gives a delta of
        // 8. A touch that began this frame stays Began, so its start is not hidden by a move.
        t->deltaPosition += position - t->position;
        t->position = position;
        if (t->phase != TouchPhase::Began)
            t->phase = TouchPhase::Moved;
    }
}

void Input::TouchUp(int fingerId, Vec2 position) {
    Tell({.kind = InputEvent::Kind::TouchUp,
          .position = position,
          .scroll = 0,
          .fingerId = fingerId});
    if (Touch* t = FindTouch(fingerId)) {
        t->position = position;
        t->phase = TouchPhase::Ended;
        // The entry itself stays until EndFrame, so the frame can still see the Ended phase.
        endedTouches_.push_back(fingerId);
    }
}

void Input::BeginFrame() {
    position_ = queuedPosition_;
    scroll_ = queuedScroll_;
    queuedScroll_ = 0;
    keysDown_ = queuedKeys_;
    queuedKeys_ = {};
    down_ = queuedDown_;
    up_ = queuedUp_;
    queuedDown_ = queuedUp_ = false;
    // A press and release in the same gap make down_, held_ and up_ all true for one frame.
    if (down_) {
        held_ = true;
        pressPosition_ = queuedPressPosition_;  // a release in the same gap keeps the press's point
    }
}

void Input::EndFrame() {
    // Dropped here and not in BeginFrame, so PointerHeld is still true in the frame of the
    // release.
    if (up_)
        held_ = false;
    down_ = up_ = false;
    keysDown_ = {};
    scroll_ = 0;
    std::erase_if(touches_, [this](const Touch& t) {
        return std::find(endedTouches_.begin(), endedTouches_.end(), t.fingerId) !=
               endedTouches_.end();
    });
    endedTouches_.clear();
    for (auto& t : touches_) {
        t.deltaPosition = {};
        t.phase = TouchPhase::Stationary;
    }
}

}  // namespace Engine
