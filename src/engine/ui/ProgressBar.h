#pragma once
#include <algorithm>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

// A horizontal bar filled from the left by value (0 to 1). With `interactive` set it is a
// slider: pressing or dragging on it sets the value.
class ProgressBar : public ComponentOf<ProgressBar> {
  public:
    Color backColor = Color::Rgb(220, 226, 238);
    Color fillColor = Color::Rgb(97, 149, 255);
    float cornerRadius = 8;
    bool interactive = false;
    bool showKnob = false;

    float Value() const { return value_; }
    void SetValue(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

  private:
    float value_ = 0;
};

}  // namespace Engine
