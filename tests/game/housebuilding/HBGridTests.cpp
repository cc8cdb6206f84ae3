/*
 * Checks the building grid's arithmetic and drawing, and the rules for switching between placing
 * modes, without loading the game's scene. The grid tests build an HBGrid by hand and compare
 * cells for given points, or the line objects it adds to an empty scene. The mode test asks a
 * table for the next mode, passing the current one in each time, so no case depends on an earlier
 * one.
 */
#include <gtest/gtest.h>

#include "HouseBuilding/HBGrid.h"
#include "HouseBuilding/HBPlacingModes.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"

namespace {

using Korvani::General::Vector2Int;
using Korvani::HouseBuilding::HBGrid;
using Korvani::HouseBuilding::HBPlacingModes;
using Korvani::HouseBuilding::PlacingEvent;
using Korvani::HouseBuilding::PlacingMode;

// Sets just the fields these tests vary; the others, such as the line width and height, keep the
// grid's own defaults.
HBGrid GridAt(Engine::Vec2 centre, float cellSize, std::int32_t size = 150) {
    HBGrid grid;
    grid.center = centre;
    grid.cellSize = cellSize;
    grid.size = size;
    return grid;
}

// Cells are counted from the centre and rounded towards negative infinity. Rounding towards zero
// would put points just either side of the centre in the same cell.
TEST(HBGridTest, GetCellFromPointRoundsDownOnBothSidesOfTheCentre) {
    struct Case {
        Engine::Vec2 centre;
        float cellSize;
        Engine::Vec3 point;
        Vector2Int cell;
    };
    // The centre's second number is compared with the point's z. In the last case x gives (2.25 -
    // 2) / 0.25 = 1, and z gives (-1.26 + 1) / 0.25 = -1.04, which rounds down to -2.
    const Case cases[] = {
        {{0, 0}, 0.5f, {0, 0, 0}, {0, 0}},
        {{0, 0}, 0.5f, {-0.15f, 0, -0.15f}, {-1, -1}},  // 0.3 cells to the negative side
        {{0, 0}, 0.5f, {0.15f, 0, 0.15f}, {0, 0}},
        {{0, 0}, 0.5f, {0.4999f, 0, -0.4999f}, {0, -1}},
        {{0, 0}, 0.5f, {0.5f, 0, -0.5f}, {1, -1}},
        {{0, 0}, 0.5f, {-0.5001f, 0, 1.0001f}, {-2, 2}},
        {{0, 0}, 0.5f, {-32.4f, 0, 18.2f}, {-65, 36}},
        {{2, -1}, 0.25f, {1.999f, 7, -1}, {-1, 0}},  // the height does not count
        {{2, -1}, 0.25f, {2.25f, 0, -1.26f}, {1, -2}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(GridAt(c.centre, c.cellSize).GetCellFromPoint(c.point), c.cell)
            << "point (" << c.point.x << ", " << c.point.z << ")";
    }
}

TEST(HBGridTest, BuildGridDrawsTheLinesOfItsSizeAsThinBoxesWithoutColliders) {
    struct Case {
        std::int32_t size;
        std::size_t linesEachWay;
    };
    // h = size / 2 lines beyond the centre line on the positive side; on the negative side 1
    // below size 4 (none at size 1), h from there on
    const Case cases[] = {{1, 1}, {2, 3}, {3, 3}, {4, 5}, {5, 5}, {150, 151}};
    // Size 5 gives h = 2, so each direction has 1 + 2 + 2 = 5 lines and the grid object ten
    // children.
    for (const Case& c : cases) {
        Engine::Scene scene("Grid");
        HBGrid grid = GridAt({-1, 2}, 0.5f, c.size);
        Engine::GameObject& drawn = grid.BuildGrid(scene);
        EXPECT_EQ(drawn.name, "Grid");
        // Stops the test on a wrong count, before the first child is used below.
        ASSERT_EQ(drawn.ChildCount(), 2 * c.linesEachWay) << "size " << c.size;
        for (const auto& line : drawn.Children()) {
            EXPECT_EQ(line->GetComponent<Engine::BoxCollider>(), nullptr);
            ASSERT_NE(line->GetComponent<Engine::MeshRenderer>(), nullptr);
        }
        // the first line runs along z through the centre, as long as the grid
        const Engine::Transform& first = drawn.Child(0).transform;
        // The off-origin centre (-1, 2) shows that its two numbers go to x and z, while the height
        // comes from the grid.
        EXPECT_FLOAT_EQ(first.localPosition.x, -1);
        EXPECT_FLOAT_EQ(first.localPosition.y, grid.y);
        EXPECT_FLOAT_EQ(first.localPosition.z, 2);
        // The length is cell size times size, even where the line count is odd: size 150 gives 75
        // units and size 1 gives 0.5.
        EXPECT_FLOAT_EQ(first.localScale.z, 0.5f * static_cast<float>(c.size));
        EXPECT_FLOAT_EQ(first.localScale.x, grid.lineWidth);
    }
}

TEST(HBPlacingModesTest, EveryModeAndEventLeadsWhereTheTableSays) {
    using M = PlacingMode;
    using E = PlacingEvent;
    struct Case {
        M from;
        E event;
        // Empty means the event is refused in that mode, which differs from an allowed event that
        // stays put: CancelMove in noMode leads to noMode, but in placing it leads nowhere.
        std::optional<M> to;
    };
    // All 21 pairs of the three modes and seven events are listed, so a transition that becomes
    // allowed by accident fails too.
    const Case cases[] = {
        {M::noMode, E::StartPlacing, M::placing}, {M::placing, E::StartPlacing, {}},
        {M::moving, E::StartPlacing, {}},         {M::placing, E::LeavePlacing, M::noMode},
        {M::noMode, E::LeavePlacing, {}},         {M::moving, E::LeavePlacing, {}},
        {M::noMode, E::ChooseMove, M::moving},    {M::moving, E::ChooseMove, {}},
        {M::placing, E::ChooseMove, {}},          {M::moving, E::ConfirmMove, M::noMode},
        {M::noMode, E::ConfirmMove, {}},          {M::placing, E::ConfirmMove, {}},
        {M::moving, E::CancelMove, M::noMode},    {M::noMode, E::CancelMove, M::noMode},
        {M::placing, E::CancelMove, {}},          {M::noMode, E::OpenMoveMenu, M::noMode},
        {M::placing, E::OpenMoveMenu, {}},        {M::moving, E::OpenMoveMenu, {}},
        {M::noMode, E::OpenFloorMenu, M::noMode}, {M::placing, E::OpenFloorMenu, {}},
        {M::moving, E::OpenFloorMenu, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HBPlacingModes::Next(c.from, c.event), c.to)
            << HBPlacingModes::Of(c.from).name << " + event " << static_cast<int>(c.event);
    }
    // The pointer carries an object in both placing and moving, but not in noMode.
    EXPECT_FALSE(HBPlacingModes::Of(M::noMode).pointerMovesObject);
    EXPECT_TRUE(HBPlacingModes::Of(M::placing).pointerMovesObject);
    EXPECT_TRUE(HBPlacingModes::Of(M::moving).pointerMovesObject);
    // Compares the characters of the name, not the pointers.
    EXPECT_STREQ(HBPlacingModes::Of(M::moving).name, "moving");
}

}  // namespace
