/*
 * Works out the state of each grid cell in the smallest box that holds all floor pieces. Of turns
 * the pieces' world bounds into cell boxes, marks their cells free, and then marks those under
 * articles as taken. Floors must come before articles, because an article changes only cells that
 * are already free. StateOf answers from the finished array, and cells outside the box count as
 * off the floor.
 */
#include "HouseBuilding/HBCellMap.h"

#include <algorithm>
#include <cmath>

#include "HouseRepresentation/HouseRepUtils.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/MeshRenderer.h"

namespace Korvani::HouseBuilding {

namespace {

using General::Vector2Int;

// Half-open, so end - min is the size and neighbouring pieces share a boundary without sharing
// cells.
struct CellBox {
    Vector2Int min;
    Vector2Int end;  // one past the last cell
};

// Floor pieces lie on cell boundaries; rounding keeps a bound measured a hair off its line.
CellBox FloorCells(const HBGrid& grid, const Engine::Bounds& bounds) {
    const auto cell = [&grid](float world, float origin) {
        return static_cast<std::int32_t>(std::lround((world - origin) / grid.cellSize));
    };
    return {{cell(bounds.min.x, grid.center.x), cell(bounds.min.z, grid.center.y)},
            {cell(bounds.max.x, grid.center.x), cell(bounds.max.z, grid.center.y)}};
}

}  // namespace

HBCellMap HBCellMap::Of(const HouseRepresentation::HouseRepresenter& house,
                        const HouseRepresentation::HouseArticle* excluded) {
    HBCellMap map;
    std::vector<CellBox> floors;
    for (std::size_t i = 0; i < house.FloorCount(); ++i) {
        floors.push_back(FloorCells(house.grid, Engine::RenderedBounds(house.FloorPiece(i))));
    }
    // Without floors there is no front() to start the box from. The map returned has size 0, so
    // StateOf reports OffFloor everywhere.
    if (floors.empty())
        return map;
    Vector2Int lo = floors.front().min, hi = floors.front().end;
    for (const CellBox& f : floors) {
        lo = {std::min(lo.x, f.min.x), std::min(lo.y, f.min.y)};
        hi = {std::max(hi.x, f.end.x), std::max(hi.y, f.end.y)};
    }
    map.min_ = lo;
    map.size_ = {hi.x - lo.x, hi.y - lo.y};
    // Starting from OffFloor leaves gaps between pieces right: in an L-shaped house the empty
    // corner lies inside the box but is never marked free.
    map.cells_.assign(static_cast<std::size_t>(map.size_.x) * static_cast<std::size_t>(map.size_.y),
                      CellState::OffFloor);
    for (const CellBox& f : floors) {
        for (std::int32_t x = f.min.x; x < f.end.x; ++x) {
            for (std::int32_t y = f.min.y; y < f.end.y; ++y)
                map.cells_[map.IndexOf({x, y})] = CellState::Free;
        }
    }
    for (const auto& article : house.houseArticles) {
        const Engine::GameObject* object = article->gameObject.Get();
        if (article.get() == excluded || object == nullptr)
            continue;
        // The current bounds are already turned: their cells are the footprint as it stands.
        const Vector2Int footprint = HouseRepresentation::HouseRepUtils::GetArticleSize(
            house.grid, Engine::RenderedBounds(*object).Size());
        // A layout may put an article at any cell: count in 64 bits and keep what lies on the map.
        for (std::int64_t x = 0; x < footprint.x; ++x) {
            for (std::int64_t y = 0; y < footprint.y; ++y) {
                const std::int64_t cx = article->position.x + x, cy = article->position.y + y;
                if (!map.Contains(cx, cy))
                    continue;
                const Vector2Int cell{static_cast<std::int32_t>(cx), static_cast<std::int32_t>(cy)};
                // An article reaching over a gap leaves those cells OffFloor, and overlapping
                // articles simply find the cell Taken already.
                if (map.cells_[map.IndexOf(cell)] == CellState::Free)
                    map.cells_[map.IndexOf(cell)] = CellState::Taken;
            }
        }
    }
    return map;
}

HBCellMap::CellState HBCellMap::StateOf(General::Vector2Int cell) const {
    return Contains(cell.x, cell.y) ? cells_[IndexOf(cell)] : CellState::OffFloor;
}

// The lower limits are tested first and the arguments are 64-bit, so the differences are neither
// negative nor overflowing when compared with the size.
bool HBCellMap::Contains(std::int64_t x, std::int64_t y) const {
    return x >= min_.x && y >= min_.y && x - min_.x < size_.x && y - min_.y < size_.y;
}

// Cells are stored row by row: with min_ (-3, -2) and a width of 10, cell (0, 1) is 3 * 10 + 3 =
// 33. The cell must satisfy Contains, as a negative difference would become a huge index.
std::size_t HBCellMap::IndexOf(General::Vector2Int cell) const {
    return static_cast<std::size_t>(cell.y - min_.y) * static_cast<std::size_t>(size_.x) +
           static_cast<std::size_t>(cell.x - min_.x);
}

}  // namespace Korvani::HouseBuilding
