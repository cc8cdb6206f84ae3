#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "HouseRepresentation/FloorMaterial.h"

namespace Korvani::HouseRepresentation {

// The floor materials and their thumbnails (picture ids), index for index.
class FloorMatPool {
  public:
    std::vector<FloorMaterial> floorsMats;
    std::vector<std::string> thumbnails;

    // The first material named `id` in decimal; HouseLayoutError when there is none.
    const FloorMaterial& GetMaterialOfId(std::int32_t id) const;
    bool HasMaterialOfId(std::int32_t id) const;
};

}  // namespace Korvani::HouseRepresentation
