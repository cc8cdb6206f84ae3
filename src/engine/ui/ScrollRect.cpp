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
    maxOffset_ = scale > 0 ? std::max(0.0f, hidden / scale) : 0;
    offset_ = std::clamp(offset_, 0.0f, maxOffset_);
    placed.y -= offset_ * scale;
    return placed;
}

}  // namespace Engine
