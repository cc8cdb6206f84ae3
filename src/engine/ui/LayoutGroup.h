#pragma once
#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class LayoutKind { Row, Column, Grid };

// Places the active children of its object in a row, a column or a grid, in child order.
// Rows and columns give each child its own size (sizeDelta) along the flow and stretch it across
// when expandAcross is set; grids give every child cellSize.
class LayoutGroup : public ComponentOf<LayoutGroup> {
  public:
    LayoutKind kind = LayoutKind::Column;
    float spacing = 16;
    float paddingLeft = 0, paddingTop = 0, paddingRight = 0, paddingBottom = 0;
    Vec2 cellSize{160, 160};
    bool expandAcross = true;
    bool centerAlong = false;  // centre the run of children along the flow direction
};

}  // namespace Engine
