/*
 * Builds the flat, tiled plane that shows an article's footprint and colours it cell by cell.
 * Create lays the tiles out in a local unit square and leaves the world size to the plane's scale;
 * Colour sends each tile's centre through the plane's transform to find its cell. The colours are
 * stored in the tiles, so Colour has to run again after the plane moves or turns.
 */
#include "HouseBuilding/HBFootprintHighlight.h"

#include <algorithm>
#include <cmath>

#include "HouseRepresentation/HouseRepUtils.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"

namespace Korvani::HouseBuilding {

Engine::GameObject& HBFootprintHighlight::Create(Engine::Scene& scene, const HBGrid& grid,
                                                 Engine::Vec3 boundsSize, Engine::Color free) {
    const Engine::Vec2 world =
        HouseRepresentation::HouseRepUtils::GetPlacementPlaneSizeWorld(grid, boundsSize);
    const General::Vector2Int cells =
        HouseRepresentation::HouseRepUtils::GetArticleSize(grid, boundsSize);
    Engine::GameObject& plane = scene.CreateObject("Placement plane");
    // A side shorter than one cell is widened to a full cell, in step with the minimum of one tile
    // below.
    plane.transform.localScale = {std::max(world.x, grid.cellSize), 0.01f,
                                  std::max(world.y, grid.cellSize)};
    auto& mesh = plane.AddComponent<Engine::MeshRenderer>();
    mesh.castShadow = false;
    // At least one tile each way, which also keeps the divisions below from dividing by zero.
    const int nx = std::max(1, cells.x), nz = std::max(1, cells.y);
    const float w = 1.0f / static_cast<float>(nx), d = 1.0f / static_cast<float>(nz);
    for (int i = 0; i < nx; ++i) {
        for (int j = 0; j < nz; ++j) {
            // The tile centres are spread evenly over -0.5 to 0.5: with nx = 2, w is 0.5 and the
            // centres lie at x = -0.25 and 0.25, each tile being 0.45 wide.
            const Engine::Vec3 centre{-0.5f + w * (static_cast<float>(i) + 0.5f), 0,
                                      -0.5f + d * (static_cast<float>(j) + 0.5f)};
            mesh.Add(Engine::Shape::Box, centre, {w * kTileFill, 1, d * kTileFill}, free);
        }
    }
    return plane;
}

void HBFootprintHighlight::Colour(Engine::GameObject& plane, const HBGrid& grid,
                                  const HBCellMap& cells, const Colours& colours) {
    auto* mesh = plane.GetComponent<Engine::MeshRenderer>();
    if (mesh == nullptr)
        return;
    for (Engine::MeshPart& tile : mesh->parts) {
        // The whole transform is applied, rotation included, so a turned footprint is tested
        // against the cells it covers now.
        switch (cells.StateOf(grid.GetCellFromPoint(plane.transform.TransformPoint(tile.center)))) {
            case HBCellMap::CellState::Free:
                tile.color = colours.free;
                break;
            case HBCellMap::CellState::Taken:
                tile.color = colours.taken;
                break;
            case HBCellMap::CellState::OffFloor:
                tile.color = colours.offFloor;
                break;
        }
    }
}

}  // namespace Korvani::HouseBuilding
