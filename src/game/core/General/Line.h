#pragma once
#include <cmath>

namespace Korvani::General {

// A straight line of the ground plane: y = m·x + b, or the vertical line x = m when b is
// +infinity (a pair of floats, as the road geometry passes lines around).
struct Line {
    float m = 0;
    float b = 0;
    bool IsVertical() const { return std::isinf(b) && b > 0; }
};

}  // namespace Korvani::General
