#pragma once
#include <cstdint>

#include "General/Vector2Int.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
class Scene;
}  // namespace Engine

namespace Korvani::HouseBuilding {

// The placement grid: cell (i, j) covers world x from center.x + i * cellSize to
// center.x + (i + 1) * cellSize, and z likewise from center.z (center.y here).
class HBGrid {
  public:
    std::int32_t size = 150;  // cells along each side
    float cellSize = 0.5f;    // world units per cell
    float y = 0.01f;          // height of the drawn grid lines
    Engine::Vec2 center;      // world x and z of cell (0, 0)'s lower corner
    float lineWidth = 0.03f;
    Engine::Color lineMat = Engine::Color::White();

    // The cell under a floor point, rounding down on both sides of the centre.
    General::Vector2Int GetCellFromPoint(Engine::Vec3 point) const;

    // The drawn grid: a root object "Grid" of `scene` whose children are the lines, thin boxes
    // of lineMat without colliders. With h = size / 2 and m = 1 below size 4, otherwise h: lines
    // along z at x = center.x + i * cellSize (i = 0 ... h) and, from size 2, at
    // x = center.x - j * cellSize (j = 1 ... m); lines along x likewise in z.
    Engine::GameObject& BuildGrid(Engine::Scene& scene) const;
};

}  // namespace Korvani::HouseBuilding
