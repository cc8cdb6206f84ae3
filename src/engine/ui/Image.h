#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A coloured panel, optionally showing a picture (an id into the content pictures), with
// rounded corners. Takes pointer presses when raycastTarget is set.
class Image : public ComponentOf<Image> {
  public:
    Color color = Color::White();
    std::string picture;     // empty: plain colour
    float cornerRadius = 0;  // canvas units
    Color outlineColor = Color::Clear();
    float outlineWidth = 0;
    bool raycastTarget = true;
    bool preserveAspect = true;  // pictures keep their proportions inside the rectangle
};

}  // namespace Engine
