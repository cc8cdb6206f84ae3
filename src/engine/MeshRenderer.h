#pragma once
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class Shape { Box, Cylinder, Sphere, Cone, Wedge };

// Surface patterns drawn by the renderer over a part's colour (floors, woods, fabrics, roads).
enum class Pattern { Flat, Wood, Tiles, Checker, Carpet, Stone, Grass, Stripes, Asphalt };

// One primitive of a low-poly model, in its object's space (or its bone's, for figures).
struct MeshPart {
    Shape shape = Shape::Box;
    Vec3 center;
    Vec3 size{1, 1, 1};  // full extents; cylinders and cones stand along y
    Quat rotation;
    Color color = Color::White();
    Pattern pattern = Pattern::Flat;
    Color color2 = Color::Black();  // the pattern's second colour
    Vec2 tiling{1, 1};              // pattern repeats across the part
    int bone = -1;                  // index into the object's Rig, -1 for none
    bool visible = true;
};

// The model of an object: flat-shaded primitives with per-part colours.
class MeshRenderer : public ComponentOf<MeshRenderer> {
  public:
    std::vector<MeshPart> parts;
    bool castShadow = true;

    MeshPart& Add(Shape shape, Vec3 center, Vec3 size, Color color) {
        parts.push_back(MeshPart{shape, center, size, {}, color});
        return parts.back();
    }
    // Box around the visible parts in object space (bones at rest).
    Bounds LocalBounds() const;
};

// World-space box of the meshes of an object and its active descendants.
Bounds RenderedBounds(const class GameObject& object);

}  // namespace Engine
