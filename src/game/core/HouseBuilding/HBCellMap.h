#pragma once
#include <cstdint>
#include <vector>

#include "General/Vector2Int.h"

namespace Korvani::HouseRepresentation {
class HouseArticle;
class HouseRepresenter;
}  // namespace Korvani::HouseRepresentation

namespace Korvani::HouseBuilding {

// Which grid cells of a built house are free floor, taken by an article's footprint, or off the
// floor. Placing never refuses a cell (an article may stand over others or partly outside the
// walls); the footprint highlight only shows the player where that happens. Built once when
// placing or moving starts, so that following the pointer reads it without allocating.
class HBCellMap {
  public:
    enum class CellState : std::uint8_t { Free, Taken, OffFloor };

    HBCellMap() = default;
    // Every floor piece's cells, then every article's footprint but `excluded`'s (the article
    // being moved) from its current bounds and recorded cell.
    static HBCellMap Of(const HouseRepresentation::HouseRepresenter& house,
                        const HouseRepresentation::HouseArticle* excluded = nullptr);

    CellState StateOf(General::Vector2Int cell) const;

  private:
    std::size_t IndexOf(General::Vector2Int cell) const;
    bool Contains(std::int64_t x, std::int64_t y) const;

    // The box of the floors' cells; everything outside it is off the floor.
    General::Vector2Int min_{0, 0};
    General::Vector2Int size_{0, 0};
    std::vector<CellState> cells_;
};

}  // namespace Korvani::HouseBuilding
