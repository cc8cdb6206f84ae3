#pragma once

namespace Render {

// What the model shader needs of one drawn part: its placement (three rows of an affine
// matrix from unit shape to world), colours and pattern (kind, tiling x, tiling y, unused).
struct PartInstance {
    float row0[4];
    float row1[4];
    float row2[4];
    float color[4];
    float color2[4];
    float pattern[4];
};

}  // namespace Render
