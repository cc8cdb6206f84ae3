#pragma once
#include <optional>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// Where an element stands inside its parent's rectangle, in canvas units, y growing downwards.
// Anchors are fractions of the parent rectangle; with equal anchors the element has a fixed size,
// with spread anchors it stretches.
struct RectPlacement {
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // pivot's offset from the anchor reference point
    Vec2 sizeDelta{100, 100};  // size beyond the anchor rectangle

    // Fixed size at an anchor point of the parent (0..1 each), offset from it.
    static RectPlacement At(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
        return {anchor, anchor, pivot, position, size};
    }
    // Stretched over the parent with margins (left, top, right, bottom).
    static RectPlacement Stretched(float left = 0, float top = 0, float right = 0,
                                   float bottom = 0) {
        return {{0, 0},
                {1, 1},
                {0.5f, 0.5f},
                {(left - right) * 0.5f, (top - bottom) * 0.5f},
                {-(left + right), -(top + bottom)}};
    }
    // The rectangle inside parentRect at the given canvas scale.
    Rect Compute(const Rect& parentRect, float scale) const {
        float ax0 = parentRect.x + anchorMin.x * parentRect.w;
        float ay0 = parentRect.y + anchorMin.y * parentRect.h;
        float ax1 = parentRect.x + anchorMax.x * parentRect.w;
        float ay1 = parentRect.y + anchorMax.y * parentRect.h;
        float w = (ax1 - ax0) + sizeDelta.x * scale;
        float h = (ay1 - ay0) + sizeDelta.y * scale;
        float px = ax0 + (ax1 - ax0) * pivot.x + anchoredPosition.x * scale;
        float py = ay0 + (ay1 - ay0) * pivot.y + anchoredPosition.y * scale;
        return {px - pivot.x * w, py - pivot.y * h, w, h};
    }
};

// Placement of an interface element inside its parent's rectangle (a 1920x1080 reference scaled
// to the screen, see Canvas). On a portrait screen the element stands at its `portrait`
// placement when it has one: that is how a window or panel rearranges for a phone held upright.
class RectTransform : public ComponentOf<RectTransform> {
  public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;     // pivot's offset from the anchor reference point
    Vec2 sizeDelta{100, 100};  // size beyond the anchor rectangle
    std::optional<RectPlacement> portrait;

    // A canvas's child that grows with an interface scale above 1 (a window, a menu); it stops
    // growing where it would pass the screen's edge, never below the canvas's fitted scale. The
    // heads-up display of play keeps the fitted scale: its pieces along the screen's edges would
    // cover each other in the smaller room. Every element shrinks with a scale below 1.
    bool growsWithInterface = false;

    // Screen pixels, filled by the layout pass every frame.
    Rect rect;
    // Pixels per canvas unit the element was laid out at (the canvas's scale, or less where it
    // had to fit the screen), filled by the layout pass; what its text and corners are drawn at.
    float layoutScale = 1;
    // Set by a parent's LayoutGroup: the group places this element.
    bool drivenByLayout = false;

    // Fixed size at an anchor point of the parent (0..1 each), offset from it.
    void Place(Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivotPoint = {0.5f, 0.5f}) {
        Set(RectPlacement::At(anchor, position, size, pivotPoint));
    }
    // Stretches over the parent with margins (left, top, right, bottom).
    void Stretch(float left = 0, float top = 0, float right = 0, float bottom = 0) {
        Set(RectPlacement::Stretched(left, top, right, bottom));
    }
    void Set(const RectPlacement& p) {
        anchorMin = p.anchorMin;
        anchorMax = p.anchorMax;
        pivot = p.pivot;
        anchoredPosition = p.anchoredPosition;
        sizeDelta = p.sizeDelta;
    }
    RectPlacement Landscape() const {
        return {anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta};
    }
    // Where the element stands on a portrait screen: its portrait placement, else its own.
    RectPlacement PortraitOrOwn() const { return portrait ? *portrait : Landscape(); }

    // The size asked of a row, column or grid that places the element.
    Vec2 SizeDelta(bool portraitScreen) const {
        return portraitScreen && portrait ? portrait->sizeDelta : sizeDelta;
    }
    // The rectangle inside parentRect at the given canvas scale, on a portrait screen or not.
    Rect Compute(const Rect& parentRect, float scale, bool portraitScreen = false) const {
        if (portraitScreen && portrait)
            return portrait->Compute(parentRect, scale);
        return Landscape().Compute(parentRect, scale);
    }
};

}  // namespace Engine
