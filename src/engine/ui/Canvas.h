#pragma once
#include <algorithm>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// Root of an interface tree. Its children are laid out over the whole screen, scaled so that the
// 1920x1080 reference fits the screen (portrait screens shrink it to fit their width).
class Canvas : public ComponentOf<Canvas> {
  public:
    Vec2 referenceResolution{1920, 1080};
    int sortOrder = 0;  // higher canvases draw above and take pointer presses first

    float ScaleFactor(int screenWidth, int screenHeight) const {
        return std::min(static_cast<float>(screenWidth) / referenceResolution.x,
                        static_cast<float>(screenHeight) / referenceResolution.y);
    }
};

}  // namespace Engine
