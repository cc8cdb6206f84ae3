/*
 * Looks up floor materials by comparing their names with the id's decimal text, in list order. The
 * getter throws a layout error for an unknown id, while the Has method lets a caller test first
 * and report its own field.
 */
#include "HouseRepresentation/FloorMatPool.h"

#include "HouseRepresentation/HouseLayoutError.h"

namespace Korvani::HouseRepresentation {

const FloorMaterial& FloorMatPool::GetMaterialOfId(std::int32_t id) const {
    const std::string name = std::to_string(id);
    for (const FloorMaterial& material : floorsMats) {
        if (material.name == name) {
            return material;
        }
    }
    throw HouseLayoutError("floor material id", "no floor material has id " + name);
}

bool FloorMatPool::HasMaterialOfId(std::int32_t id) const {
    const std::string name = std::to_string(id);
    for (const FloorMaterial& material : floorsMats) {
        if (material.name == name) {
            return true;
        }
    }
    return false;
}

}  // namespace Korvani::HouseRepresentation
