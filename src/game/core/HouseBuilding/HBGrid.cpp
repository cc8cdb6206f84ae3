#include "HouseBuilding/HBGrid.h"

#include <cmath>

namespace Korvani::HouseBuilding {

General::Vector2Int HBGrid::GetCellFromPoint(Engine::Vec3 point) const {
    return {static_cast<std::int32_t>(std::floor((point.x - center.x) / cellSize)),
            static_cast<std::int32_t>(std::floor((point.z - center.y) / cellSize))};
}

}  // namespace Korvani::HouseBuilding
