/*
 * Maps between world positions on the floor and grid cells, and builds the visible lines of the
 * grid. Both methods measure from the same centre in steps of the cell size, so the drawn lines
 * fall on the borders that the cell lookup uses. Neither changes the grid's own settings.
 */
#include "HouseBuilding/HBGrid.h"

#include <cmath>

#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"

namespace Korvani::HouseBuilding {

namespace {

// One line: a unit box scaled to the line, so that its scale reads as the line's extents.
void AddLine(Engine::GameObject& grid, Engine::Vec3 position, Engine::Vec3 scale,
             Engine::Color colour) {
    Engine::GameObject& line = grid.CreateChild("Line");
    line.transform.localPosition = position;
    line.transform.localScale = scale;
    auto& mesh = line.AddComponent<Engine::MeshRenderer>();
    mesh.Add(Engine::Shape::Box, {}, {1, 1, 1}, colour);
    mesh.castShadow = false;
}

}  // namespace

General::Vector2Int HBGrid::GetCellFromPoint(Engine::Vec3 point) const {
    // floor keeps the cells on both sides of the centre apart: with 0.5-unit cells, a point 0.2
    // below the centre gives -0.4 and so cell -1, where a plain cast would give 0. The Vec2 centre
    // holds world z in its y.
    return {static_cast<std::int32_t>(std::floor((point.x - center.x) / cellSize)),
            static_cast<std::int32_t>(std::floor((point.z - center.y) / cellSize))};
}

Engine::GameObject& HBGrid::BuildGrid(Engine::Scene& scene) const {
    Engine::GameObject& grid = scene.CreateObject("Grid");
    const std::int32_t h = size / 2;
    const std::int32_t m = size < 4 ? 1 : h;
    const float length = cellSize * static_cast<float>(size);
    const auto at = [this](std::int32_t steps) { return cellSize * static_cast<float>(steps); };
    // The line through the centre is drawn here, so the mirrored loop starts at 1 and does not
    // draw it twice. Size 150 gives 76 lines here and 75 there.
    for (std::int32_t i = 0; i <= h; ++i) {
        AddLine(grid, {center.x + at(i), y, center.y}, {lineWidth, lineWidth, length}, lineMat);
    }
    for (std::int32_t j = 1; size >= 2 && j <= m; ++j) {
        AddLine(grid, {center.x - at(j), y, center.y}, {lineWidth, lineWidth, length}, lineMat);
    }
    for (std::int32_t j = 0; j <= h; ++j) {
        AddLine(grid, {center.x, y, center.y + at(j)}, {length, lineWidth, lineWidth}, lineMat);
    }
    for (std::int32_t j = 1; size >= 2 && j <= m; ++j) {
        AddLine(grid, {center.x, y, center.y - at(j)}, {length, lineWidth, lineWidth}, lineMat);
    }
    return grid;
}

}  // namespace Korvani::HouseBuilding
