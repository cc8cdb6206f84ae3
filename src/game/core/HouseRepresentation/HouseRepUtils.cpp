/*
 * Converts between layout text, grid cells and world positions, and dresses floor pieces. For
 * placement, measured bounds become a size in cells, the size and corner cell give a footprint
 * centre, and the object's own offset from its bounds centre turns that into a position. The text
 * parsers throw a layout error naming the part at fault, which a caller can extend with its own
 * field. No state is kept between calls.
 */
#include "HouseRepresentation/HouseRepUtils.h"

#include <charconv>
#include <cmath>

#include "HouseBuilding/HBGrid.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseArticle.h"
#include "HouseRepresentation/HouseLayoutError.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"

namespace Korvani::HouseRepresentation {

namespace {

// Bounds measured from floats land a hair beside whole quotients (1.5 / 0.5 = 3.0000002); such a
// quotient counts as whole so a 1.5-unit sofa takes three cells, not four.
std::int32_t CellsFor(float length, float cellSize) {
    const float quotient = length / cellSize;
    const float nearest = std::round(quotient);
    // Only quotients within 0.0001 of a whole number are rounded to it; others go up, so 1.6 units
    // on 0.5-unit cells is 3.2 and takes four cells.
    if (std::fabs(quotient - nearest) < 1e-4f) {
        return static_cast<std::int32_t>(nearest);
    }
    return static_cast<std::int32_t>(std::ceil(quotient));
}

std::string Quoted(std::string_view text) {
    std::string quoted(1, '"');
    quoted.append(text);
    quoted.push_back('"');
    return quoted;
}

}  // namespace

General::Vector2Int HouseRepUtils::GetArticleSize(const HouseBuilding::HBGrid& grid,
                                                  Engine::Vec3 boundsSize) {
    return {CellsFor(boundsSize.x, grid.cellSize), CellsFor(boundsSize.z, grid.cellSize)};
}

std::array<Engine::Vec2, 2> HouseRepUtils::GetWorldPosFromCellPos(
    const HouseBuilding::HBGrid& grid, General::Vector2Int cellPos, const std::string& rotation,
    General::Vector2Int articleSize, const Engine::GameObject& articleGO) {
    General::Vector2Int footprint = articleSize;
    // A quarter turn exchanges the sides: a 3 by 1 article at "90" or "270" covers 1 by 3 cells.
    // The corner cell stays the smallest one, so only the centre shifts.
    if (rotation != "0" && rotation != "180") {
        footprint = {articleSize.y, articleSize.x};
    }
    const float cs = grid.cellSize;
    // The corner plus half the footprint: with the grid centred on 0, 0.5-unit cells and a 1 by 3
    // footprint at cell (2, 4), x is 1 + 0.25 = 1.25 and z is 2 + 0.75 = 2.75.
    const Engine::Vec2 centre{grid.center.x + cs * static_cast<float>(cellPos.x) +
                                  cs * static_cast<float>(footprint.x) * 0.5f,
                              grid.center.y + cs * static_cast<float>(cellPos.y) +
                                  cs * static_cast<float>(footprint.y) * 0.5f};
    // The offset is measured from the object as it stands now, so it should already have its final
    // rotation and scale.
    return {GetPosFromCenterPos(centre, articleGO), centre};
}

Engine::Vec2 HouseRepUtils::GetPlacementPlaneSizeWorld(const HouseBuilding::HBGrid& grid,
                                                       Engine::Vec3 boundsSize) {
    // The size is that of whole cells, not of the bounds: a 1.6-unit side on 0.5-unit cells gives
    // 2 units.
    const General::Vector2Int cells = GetArticleSize(grid, boundsSize);
    return {grid.cellSize * static_cast<float>(cells.x),
            grid.cellSize * static_cast<float>(cells.y)};
}

void HouseRepUtils::ApplyMaterialOnFloor(Engine::GameObject& floor, const FloorMaterial& material) {
    const Engine::Vec3 size = Engine::RenderedBounds(floor).Size();
    const Engine::Vec2 tiling = GetMaterialTiling({size.x, size.z}, material.name);
    // The same tiling goes to every part, and a floor without a MeshRenderer is left unchanged.
    if (auto* mesh = floor.GetComponent<Engine::MeshRenderer>()) {
        for (Engine::MeshPart& part : mesh->parts) {
            part.pattern = material.pattern;
            part.color = material.color;
            part.color2 = material.color2;
            part.tiling = tiling;
        }
    }
}

void HouseRepUtils::ApplyMaterialOnFloor(Engine::GameObject& floor, std::int32_t matId,
                                         const FloorMatPool& matPool) {
    ApplyMaterialOnFloor(floor, matPool.GetMaterialOfId(matId));
}

Engine::Vec2 HouseRepUtils::GetMaterialTiling(Engine::Vec2 floorSize, const std::string& floorId) {
    // A 5 by 5 floor gets a tiling of 5 by 5 for these ids and 2 by 2 for the others.
    if (floorId == "2" || floorId == "3" || floorId == "5") {
        return floorSize;
    }
    return floorSize / 2.5f;
}

std::int32_t HouseRepUtils::ParseLayoutInt(std::string_view text, const std::string& what) {
    std::int32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so "12a" is caught by the end test,
    // and "3000000000" by the error code for overflow. It skips no leading spaces and takes no
    // "+", so both are refused.
    if (text.empty() || ec != std::errc() || ptr != end) {
        throw HouseLayoutError(what, Quoted(text) + " is not a 32-bit whole number");
    }
    return value;
}

General::Vector2Int HouseRepUtils::StringToVector2Int(std::string_view str) {
    const auto comma = str.find(',');
    // A second comma is refused here, so the error is about the form of the cell rather than about
    // its y value.
    if (comma == std::string_view::npos || str.find(',', comma + 1) != std::string_view::npos) {
        throw HouseLayoutError("cell", Quoted(str) + " is not of the form x,y");
    }
    return {ParseLayoutInt(str.substr(0, comma), "cell x"),
            ParseLayoutInt(str.substr(comma + 1), "cell y")};
}

std::string HouseRepUtils::Vector2IntToString(General::Vector2Int v) {
    return std::to_string(v.x) + "," + std::to_string(v.y);
}

int HouseRepUtils::RotationDegrees(std::string_view rotation) {
    if (rotation == "0")
        return 0;
    if (rotation == "90")
        return 90;
    if (rotation == "180")
        return 180;
    if (rotation == "270")
        return 270;
    // The match is on exact text, so "090" and "360" are refused as well.
    throw HouseLayoutError("rotation", Quoted(rotation) + " is not 0, 90, 180 or 270");
}

Engine::Vec2 HouseRepUtils::GetPosFromCenterPos(Engine::Vec2 centerPos,
                                                const Engine::GameObject& gameObject) {
    const Engine::Vec3 position = gameObject.transform.Position();
    const Engine::Vec3 boundsCentre = Engine::RenderedBounds(gameObject).Center();
    // Adds the object's distance from its bounds centre: with the object at x = 2 and its bounds
    // centre at 2.25, a target centre of 1.25 gives 1.0. Height plays no part.
    return {centerPos.x + (position.x - boundsCentre.x),
            centerPos.y + (position.z - boundsCentre.z)};
}

Engine::Vec2 HouseRepUtils::GetPointNearArticle(const HouseArticle& article) {
    const Engine::GameObject* object = article.gameObject.Get();
    // The article refers to its scene object without guaranteeing that it still exists, so a
    // missing one is reported as a programming error.
    if (object == nullptr) {
        throw std::logic_error("the article's object is gone");
    }
    const Engine::Vec3 p = object->transform.Position();
    const float d = kPointNearDistance;
    // The rotation text alone picks the world axis: "0" faces +z and "90" faces +x. The last
    // return serves "270" but would also take any unknown text, so the rotation must have been
    // checked beforehand.
    if (article.rotation == "0")
        return {p.x, p.z + d};
    if (article.rotation == "90")
        return {p.x + d, p.z};
    if (article.rotation == "180")
        return {p.x, p.z - d};
    return {p.x - d, p.z};
}

}  // namespace Korvani::HouseRepresentation
