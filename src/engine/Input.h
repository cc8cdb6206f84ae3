#pragma once
#include <array>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Math.h"

namespace Engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

// The keys the game answers on a desktop: Escape closes the topmost window, Enter presses its
// main button, F11 switches full screen. Other keys are not read.
enum class Key { Escape, Enter, F11 };
inline constexpr int kKeyCount = 3;

struct Touch {
    int fingerId = 0;
    Vec2 position;       // screen pixels, origin top-left
    Vec2 deltaPosition;  // movement since the last frame
    TouchPhase phase = TouchPhase::Began;
};

// One input as it was fed, before a frame latched it (what a session recorder writes down).
struct InputEvent {
    enum class Kind { Press, Release, Move, Scroll, TouchDown, TouchMove, TouchUp, KeyPress };
    Kind kind = Kind::Move;
    Vec2 position;          // pointer or touch position
    float scroll = 0;       // Scroll: the wheel's turn
    int fingerId = 0;       // touches
    Key key = Key::Escape;  // KeyPress
};

// Pointer, wheel and touches of the current frame. Fed between frames by SDL events or the test
// driver; BeginFrame latches what arrived, EndFrame clears the edges.
class Input {
  public:
    // Queries (screen pixels, origin top-left, y down)
    bool PointerDown() const { return down_; }  // pressed this frame
    bool PointerHeld() const { return held_; }
    bool PointerUp() const { return up_; }  // released this frame
    Vec2 PointerPosition() const { return position_; }
    Vec2 PointerPressPosition() const { return pressPosition_; }
    float ScrollDelta() const { return scroll_; }
    int TouchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& GetTouch(int i) const { return touches_.at(static_cast<std::size_t>(i)); }
    // Pressed this frame (a key held down does not repeat).
    bool KeyDown(Key key) const { return keysDown_[Index(key)]; }

    // Feeding
    void MovePointer(Vec2 position);
    void PressPointer(Vec2 position);
    void ReleasePointer(Vec2 position);
    void AddScroll(float delta);
    void TouchDown(int fingerId, Vec2 position);
    void TouchMove(int fingerId, Vec2 position);
    void TouchUp(int fingerId, Vec2 position);
    void PressKey(Key key);

    void BeginFrame();
    void EndFrame();

    // Hears every feeding call above, in order, as it is made.
    std::function<void(const InputEvent&)> onFeed;

  private:
    Touch* FindTouch(int fingerId);
    void Tell(const InputEvent& event) const;
    static std::size_t Index(Key key) { return static_cast<std::size_t>(key); }

    bool down_ = false, held_ = false, up_ = false;
    bool queuedDown_ = false, queuedUp_ = false;
    Vec2 position_, queuedPosition_, pressPosition_, queuedPressPosition_;
    float scroll_ = 0, queuedScroll_ = 0;
    std::vector<Touch> touches_;
    std::vector<int> endedTouches_;
    std::array<bool, kKeyCount> keysDown_{}, queuedKeys_{};
};

}  // namespace Engine
