#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "General/Vector2Int.h"
#include "HouseRepresentation/FloorMaterial.h"
#include "engine/Math.h"

namespace Engine {
class GameObject;
}
namespace Korvani::HouseBuilding {
class HBGrid;
}

namespace Korvani::HouseRepresentation {

class FloorMatPool;
class HouseArticle;

// Placement rules of the house grid and the small text forms of the layout. Stateless.
class HouseRepUtils {
  public:
    // Distance in front of an article where a character stands to use it.
    static constexpr float kPointNearDistance = 1.5f;

    // Footprint in cells of unrotated bounds: each side's quotient by the cell size, raised to
    // the next whole number unless it is already whole.
    static General::Vector2Int GetArticleSize(const HouseBuilding::HBGrid& grid,
                                              Engine::Vec3 boundsSize);
    // [position to give the object (x, z), footprint centre (x, z)] for an article whose
    // footprint corner is cellPos; rotations other than "0" and "180" swap the footprint.
    static std::array<Engine::Vec2, 2> GetWorldPosFromCellPos(const HouseBuilding::HBGrid& grid,
                                                              General::Vector2Int cellPos,
                                                              const std::string& rotation,
                                                              General::Vector2Int articleSize,
                                                              const Engine::GameObject& articleGO);
    // World size (x, z) of the footprint of unrotated bounds.
    static Engine::Vec2 GetPlacementPlaneSizeWorld(const HouseBuilding::HBGrid& grid,
                                                   Engine::Vec3 boundsSize);

    // Gives a floor piece the material, tiled from the piece's world size.
    static void ApplyMaterialOnFloor(Engine::GameObject& floor, const FloorMaterial& material);
    static void ApplyMaterialOnFloor(Engine::GameObject& floor, std::int32_t matId,
                                     const FloorMatPool& matPool);
    // Small tiles ("2", "3", "5") repeat once per world unit, every other material once per
    // 2.5 units.
    static Engine::Vec2 GetMaterialTiling(Engine::Vec2 floorSize, const std::string& floorId);

    // "x,y" with two decimal whole numbers; HouseLayoutError otherwise.
    static General::Vector2Int StringToVector2Int(std::string_view str);
    static std::string Vector2IntToString(General::Vector2Int v);
    // A decimal 32-bit whole number (optional "-"); HouseLayoutError naming `what` otherwise.
    static std::int32_t ParseLayoutInt(std::string_view text, const std::string& what);
    // "0", "90", "180" or "270" as degrees; HouseLayoutError for any other text.
    static int RotationDegrees(std::string_view rotation);

    // Where to put the object so that the centre of its rendered bounds lies over centerPos.
    static Engine::Vec2 GetPosFromCenterPos(Engine::Vec2 centerPos,
                                            const Engine::GameObject& gameObject);
    // The point 1.5 units in front of the article, from its object's world position.
    static Engine::Vec2 GetPointNearArticle(const HouseArticle& article);
};

}  // namespace Korvani::HouseRepresentation
