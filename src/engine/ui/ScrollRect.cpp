/*
 * Keeps the offset in canvas units between 0 and what the last layout found hidden, and converts
 * it to pixels where the content and the indicator are placed. PlaceContent stores the viewport,
 * scale and greatest offset that the other methods rely on, so a layout has to come first.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace Engine {

void ScrollRect::SetOffset(float canvasUnits) {
    offset_ = std::clamp(canvasUnits, 0.0f, maxOffset_);
}

void ScrollRect::ScrollToShow(const Rect& screenRect) {
    if (scale_ <= 0)
        return;
    if (screenRect.y < viewport_.y || screenRect.h > viewport_.h) {
        ScrollBy((screenRect.y - viewport_.y) / scale_);
    } else if (screenRect.Bottom() > viewport_.Bottom()) {
        ScrollBy((screenRect.Bottom() - viewport_.Bottom()) / scale_);
    }
}

Rect ScrollRect::PlaceContent(Rect placed, const Rect& viewport, float scale, float neededHeight) {
    viewport_ = viewport;
    scale_ = scale;
    placed.h = std::max(placed.h, neededHeight);
    // What lies below the viewport's bottom edge is what scrolling can bring up.
    const float hidden = placed.Bottom() - viewport.Bottom();
    // Content ending 600 pixels below the viewport at scale 2 gives a greatest offset of 300.
    maxOffset_ = scale > 0 ? std::max(0.0f, hidden / scale) : 0;
    // Clamped again because the content may have shrunk since the offset was set.
    offset_ = std::clamp(offset_, 0.0f, maxOffset_);
    placed.y -= offset_ * scale;
    return placed;
}

Rect ScrollRect::IndicatorRect() const {
    if (!CanScroll() || viewport_.h <= 0)
        return {};
    const float contentHeight = viewport_.h + maxOffset_ * scale_;
    // A 400 pixel viewport over 1000 pixels of content gives a 160 pixel bar.
    const float height =
        std::max(kIndicatorWidth * 4 * scale_, viewport_.h * viewport_.h / contentHeight);
    const float y = viewport_.y + (viewport_.h - height) * (offset_ / maxOffset_);
    const float w = kIndicatorWidth * scale_;
    return {viewport_.Right() - 2 * w, y, w, height};
}

}  // namespace Engine
