#pragma once
#include <algorithm>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// Root of an interface tree. Its children are laid out over the whole screen in canvas units,
// scaled so that the reference resolution fits the screen. A screen taller than wide fits the
// portrait reference instead when one is set (as a rule the landscape one turned upright): a phone
// held upright then shows text and buttons as large as the same phone held sideways, and the
// interface rearranges itself through the portrait placements of its RectTransforms.
class Canvas : public ComponentOf<Canvas> {
  public:
    Vec2 referenceResolution{1920, 1080};
    Vec2 portraitReference{0, 0};  // (0, 0): portrait screens fit referenceResolution too
    int sortOrder = 0;             // higher canvases draw above and take pointer presses first
    // The scale an interface scale below 1 never takes the canvas under (see Scale): the smallest
    // at which its text and buttons still read and take a finger; 0 for no such limit.
    float smallestScale = 0;
    // Room, in canvas units, that an element growing with the interface scale keeps from the
    // screen's edges while it can.
    float fitMargin = 0;

    static bool IsPortrait(int screenWidth, int screenHeight) { return screenHeight > screenWidth; }

    float ScaleFactor(int screenWidth, int screenHeight) const {
        const Vec2 reference = IsPortrait(screenWidth, screenHeight) && portraitReference.x > 0 &&
                                       portraitReference.y > 0
                                   ? portraitReference
                                   : referenceResolution;
        return std::min(static_cast<float>(screenWidth) / reference.x,
                        static_cast<float>(screenHeight) / reference.y);
    }
    // The scale the canvas is laid out at for the player's interface scale (1 for the fitted
    // reference): larger or smaller by that factor, but never smaller than smallestScale unless
    // the screen itself is.
    float Scale(int screenWidth, int screenHeight, float interfaceScale) const {
        const float fit = ScaleFactor(screenWidth, screenHeight);
        const float chosen = fit * interfaceScale;
        return interfaceScale < 1 ? std::max(chosen, std::min(fit, smallestScale)) : chosen;
    }
    // The scale of an element that does not grow with the interface (RectTransform::
    // growsWithInterface): smaller with it, never larger than the fitted one.
    float HudScale(int screenWidth, int screenHeight, float interfaceScale) const {
        return std::min(Scale(screenWidth, screenHeight, interfaceScale),
                        ScaleFactor(screenWidth, screenHeight));
    }
};

}  // namespace Engine
