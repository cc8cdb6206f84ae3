#pragma once
#include "engine/Math.h"
#include "engine/ObjectRef.h"

namespace Engine {

class Input;
class Scene;
class ScrollRect;
class UISystem;

// Turns the wheel, pointer drags and one-finger touches over scroll views into scrolling. The
// view moved is the innermost one that can scroll under the point (so a blocker above a list
// keeps it still). A press moves its view once the pointer has gone more than kDragThreshold
// pixels from where it went down: from then on the press is a drag, which must not click.
class ScrollInput {
  public:
    static constexpr float kDragThreshold = 10;  // the tap rule's distance

    // One frame of input; true while the primary pointer's press is a drag (its release too).
    bool Process(const UISystem& ui, const Scene& scene, const Input& input);
    void Reset();

    // The innermost scroll view under the point that has something to scroll, or null.
    static ScrollRect* ScrollableAt(const UISystem& ui, const Scene& scene, Vec2 point);

  private:
    // A press or touch that may become a drag of `target`.
    struct Gesture {
        Ref<ScrollRect> target;
        Vec2 start;
        float startOffset = 0;
        bool dragging = false;
        int finger = -1;

        void Begin(ScrollRect* view, Vec2 at, int fingerId = -1);
        void Follow(Vec2 at);
    };
    void Wheel(const UISystem& ui, const Scene& scene, const Input& input);
    bool Pointer(const UISystem& ui, const Scene& scene, const Input& input);
    void Touch(const UISystem& ui, const Scene& scene, const Input& input);

    Gesture pointer_;
    Gesture touch_;
};

}  // namespace Engine
