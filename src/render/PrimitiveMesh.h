#pragma once
#include <vector>

#include "engine/MeshRenderer.h"

namespace Render {

struct MeshVertex {
    float x, y, z;     // unit-shape space, within -0.5..0.5 on each axis
    float nx, ny, nz;  // the face's outward normal (flat shading)
};

// Low-poly unit shapes, centred on the origin with full extents 1 on each axis, as flat
// triangles (three vertices each, every one carrying its face normal). Cylinders and cones stand
// along y; a cone's tip is at the top. A wedge is a ramp: full height at the back (z = -0.5),
// sloping down to nothing at the front (z = +0.5), so its slope faces forward and up.
class PrimitiveMesh {
  public:
    static constexpr int kRoundSegments = 12;
    static constexpr int kSphereRings = 8;

    static std::vector<MeshVertex> Build(Engine::Shape shape);
};

}  // namespace Render
