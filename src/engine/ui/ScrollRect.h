#pragma once
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Engine {

// A vertical scroll view. Its object is the viewport: a RectTransform whose children are drawn
// only inside it and take presses only there. `content` is one of those children, placed by its
// own RectTransform and made as tall as its LayoutGroup's children need; the layout pass moves it
// up by `offset`. The wheel over the viewport, a drag that starts on it and a one-finger touch
// scroll it (UISystem); a press that drags it does not click the button it started on.
//
//     Viewport (RectTransform, ScrollRect, as a rule an Image that takes presses)
//       Content (RectTransform stretched across the top, LayoutGroup)
//         entries...
//
// The viewport must not carry a LayoutGroup itself.
class ScrollRect : public ComponentOf<ScrollRect> {
  public:
    ObjectRef content;
    float wheelStep = 120;  // canvas units per notch of the wheel
    // While there is something to scroll, a thin bar along the inside of the viewport's right
    // edge says how much and where (clear: none). Content leaves room for it.
    Color indicatorColor = Color::Rgb(0x10, 0x1A, 0x36, 0x70);
    static constexpr float kIndicatorWidth = 6;  // canvas units, and as much from the edge

    // Canvas units the content is scrolled up by: 0 shows its top, MaxOffset() its bottom.
    float Offset() const { return offset_; }
    void SetOffset(float canvasUnits);
    void ScrollBy(float canvasUnits) { SetOffset(offset_ + canvasUnits); }
    float MaxOffset() const { return maxOffset_; }
    bool CanScroll() const { return maxOffset_ > 0; }
    // Scrolls the least that brings the screen rectangle into the viewport (its top when it is
    // taller than the viewport). Takes effect at the next layout.
    void ScrollToShow(const Rect& screenRect);
    // The viewport on the screen and the canvas scale, from the last layout.
    const Rect& Viewport() const { return viewport_; }
    float Scale() const { return scale_; }

    // Layout pass: the content's rectangle `placed` by its RectTransform inside `viewport`,
    // grown to `neededHeight` pixels and moved by the offset (clamped to what there is to see).
    Rect PlaceContent(Rect placed, const Rect& viewport, float scale, float neededHeight);

    // The indicator's rectangle on the screen (zero size when there is nothing to scroll).
    Rect IndicatorRect() const;

    void RemapRefs(const RefMap& map) override { map.Remap(content); }

  private:
    float offset_ = 0;
    float maxOffset_ = 0;
    Rect viewport_;
    float scale_ = 1;
};

}  // namespace Engine
