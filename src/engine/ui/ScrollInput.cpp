/*
 * Each frame Process handles the wheel, then the pointer, then touch, and each finds its view
 * through ScrollableAt and moves it by its offset. A gesture picks its view once, when it begins,
 * and measures later positions from that point, so passing over another view does not change what
 * scrolls. The two gestures live between frames until they end or Reset drops them.
 */
#include "engine/ui/ScrollInput.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"

namespace Engine {

ScrollRect* ScrollInput::ScrollableAt(const UISystem& ui, const Scene& scene, Vec2 point) {
    // A view that is disabled or has nothing to scroll is passed over, so the next one outward
    // gets its turn.
    for (GameObject* o = ui.HitTest(scene, point); o != nullptr; o = o->Parent()) {
        if (auto* view = o->GetComponent<ScrollRect>(); view && view->enabled && view->CanScroll())
            return view;
        if (o->GetComponent<Canvas>() != nullptr)
            break;
    }
    return nullptr;
}

void ScrollInput::Gesture::Begin(ScrollRect* view, Vec2 at, int fingerId) {
    target = RefTo(view);
    start = at;
    startOffset = view != nullptr ? view->Offset() : 0;
    dragging = false;
    finger = fingerId;
}

void ScrollInput::Gesture::Follow(Vec2 at) {
    ScrollRect* view = target.Get();
    if (view == nullptr || view->Scale() <= 0)
        return;
    // With a start offset of 40, a scale of 2 and the finger 30 pixels up, moved.y is -30 and the
    // offset becomes 40 + 15 = 55. Once set, dragging stays set even if the finger returns to its
    // start.
    const Vec2 moved = at - start;
    if (!dragging && std::hypot(moved.x, moved.y) > kDragThreshold)
        dragging = true;
    // The content follows the finger: the point grabbed stays under it.
    if (dragging)
        view->SetOffset(startOffset - moved.y / view->Scale());
}

bool ScrollInput::Process(const UISystem& ui, const Scene& scene, const Input& input) {
    Wheel(ui, scene, input);
    const bool dragging = Pointer(ui, scene, input);
    Touch(ui, scene, input);
    return dragging;
}

void ScrollInput::Reset() {
    pointer_ = {};
    touch_ = {};
}

void ScrollInput::Wheel(const UISystem& ui, const Scene& scene, const Input& input) {
    const float notches = input.ScrollDelta();
    if (notches == 0)
        return;
    // The wheel turned forward brings back what lies above.
    if (ScrollRect* view = ScrollableAt(ui, scene, input.PointerPosition()))
        view->ScrollBy(-notches * view->wheelStep);
}

bool ScrollInput::Pointer(const UISystem& ui, const Scene& scene, const Input& input) {
    if (input.PointerDown()) {
        const Vec2 at = input.PointerPressPosition();
        pointer_.Begin(ScrollableAt(ui, scene, at), at);
    }
    if (input.PointerHeld() || input.PointerUp())
        pointer_.Follow(input.PointerPosition());
    // Read before the release clears the gesture, so the release frame still counts as a drag.
    const bool dragging = pointer_.dragging && pointer_.target;
    if (input.PointerUp())
        pointer_ = {};
    return dragging;
}

// Touches move a view only where no pointer is pressed: a system that also turns the finger into
// a mouse press has it scrolled by the pointer already.
void ScrollInput::Touch(const UISystem& ui, const Scene& scene, const Input& input) {
    // A second finger ends the gesture; the one that remains begins afresh from where it then is.
    if (input.PointerHeld() || input.TouchCount() != 1) {
        touch_ = {};
        return;
    }
    const Engine::Touch& finger = input.GetTouch(0);
    if (finger.fingerId != touch_.finger)
        touch_.Begin(ScrollableAt(ui, scene, finger.position), finger.position, finger.fingerId);
    else
        touch_.Follow(finger.position);
}

}  // namespace Engine
