/*
 * Builds navigation meshes from boxes that stand for floors and obstacles, then asks them for
 * paths, nearest points and reachability. The helpers make a NavBuildInput, Built turns it into a
 * mesh, and the path checks walk the returned corners in small steps and measure their ground
 * distance to the obstacle boxes. Expected values allow for the agent radius and the cell size,
 * since the surface ends short of walls and floor edges. The last suite spoils a valid input and
 * checks both the error text and that the earlier surface still answers.
 */
#include "engine/NavMesh.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Engine::Bounds;
using Engine::NavBuildInput;
using Engine::NavMesh;
using Engine::NavPath;
using Engine::Vec3;

// Grows a default Bounds by both corners. The EmptyObstacle case below hands the same default to
// Build and expects it to be refused.
Bounds Box(Vec3 min, Vec3 max) {
    Bounds b;
    b.Encapsulate(min);
    b.Encapsulate(max);
    return b;
}

// A floor slab whose top face is at y = top.
Bounds Floor(float x0, float z0, float x1, float z1, float top = 0) {
    // The slab is 0.2 thick and hangs below top: top = 0.35 gives y 0.15 to 0.35.
    return Box({x0, top - 0.2f, z0}, {x1, top, z1});
}

Bounds Wall(float x0, float z0, float x1, float z1) {
    return Box({x0, 0, z0}, {x1, 2.5f, z1});
}

// Two 10x10 rooms side by side, split by a wall at x = 10 with a 2-unit door at z 4 to 6.
NavBuildInput TwoRooms() {
    NavBuildInput in;
    // The floors share the edge x = 10, so only the walls keep the rooms apart. Each wall is 0.2
    // thick and straddles that edge.
    in.floors = {Floor(0, 0, 10, 10), Floor(10, 0, 20, 10)};
    in.obstacles = {Wall(9.9f, 0, 10.1f, 4), Wall(9.9f, 6, 10.1f, 10)};
    return in;
}

NavMesh Built(const NavBuildInput& in) {
    NavMesh mesh;
    std::string error;
    // An ASSERT cannot be used in a function that returns a value, so after a failed build the
    // mesh is still returned and the caller's own checks run on it.
    EXPECT_TRUE(mesh.Build(in, error)) << error;
    return mesh;
}

// Points every few hundredths of a unit along the path.
std::vector<Vec3> Samples(const std::vector<Vec3>& corners) {
    std::vector<Vec3> out;
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const float len = Engine::Distance(corners[i - 1], corners[i]);
        // At least one step, so that two equal corners do not divide by zero below. A leg of
        // length 1 gets about 50 steps. Fewer than two corners give no samples, and a clearance
        // check on them passes without testing anything.
        const int steps = std::max(1, static_cast<int>(len / 0.02f));
        for (int s = 0; s <= steps; ++s) {
            out.push_back(Engine::Lerp(corners[i - 1], corners[i], static_cast<float>(s) / steps));
        }
    }
    return out;
}

// Ground distance from a point to a box's footprint (0 inside).
float FootprintDistance(Vec3 p, const Bounds& b) {
    // At most one of the two differences is positive, and the 0 wins between the edges. For a wall
    // from x 9.9 to 10.1, x = 9.5 gives 0.4 and x = 10 gives 0. Height plays no part.
    const float dx = std::max({b.min.x - p.x, 0.0f, p.x - b.max.x});
    const float dz = std::max({b.min.z - p.z, 0.0f, p.z - b.max.z});
    return std::sqrt(dx * dx + dz * dz);
}

// Recast keeps walkers the agent radius from obstacles to within its contour simplification
// (about a cell); a path never comes closer than that.
void ExpectClearOf(const std::vector<Vec3>& corners, const std::vector<Bounds>& boxes,
                   const NavBuildInput& in) {
    const float clearance = in.agentRadius - 1.5f * in.cellSize;
    for (const Vec3& p : Samples(corners)) {
        for (const Bounds& b : boxes) {
            // A failed ASSERT leaves only this helper, so the first bad sample is reported once
            // and the calling test carries on.
            ASSERT_GE(FootprintDistance(p, b), clearance) << "at " << p.x << ", " << p.z;
        }
    }
}

// Where the path crosses the plane x = planeX, or NaN.
float CrossingZ(const std::vector<Vec3>& corners, float planeX) {
    for (std::size_t i = 1; i < corners.size(); ++i) {
        const Vec3 a = corners[i - 1], b = corners[i];
        // The product is zero or negative when the ends lie on opposite sides of the plane or one
        // lies on it. A leg along the plane is skipped, as it would divide by zero. From x 8, z 3
        // to x 12, z 5 the plane x = 10 is crossed at z = 4.
        if ((a.x - planeX) * (b.x - planeX) <= 0 && a.x != b.x) {
            return a.z + (b.z - a.z) * (planeX - a.x) / (b.x - a.x);
        }
    }
    // NaN compares false with everything, so a path that never crosses fails the caller's lower
    // and upper bound alike.
    return std::numeric_limits<float>::quiet_NaN();
}

TEST(NavMesh, PathGoesThroughTheDoorBetweenTwoRooms) {
    const NavBuildInput in = TwoRooms();
    NavMesh mesh = Built(in);
    NavPath path;
    ASSERT_TRUE(mesh.FindPath({5, 0, 1}, {15, 0, 1}, path));
    EXPECT_TRUE(path.complete);
    // Start, end and at least one bend: the straight line at z = 1 would run into the wall.
    ASSERT_GE(path.corners.size(), 3u);
    EXPECT_NEAR(path.corners.front().x, 5, 1e-3);
    EXPECT_NEAR(path.corners.back().x, 15, 1e-3);
    EXPECT_GT(path.Length(), 10.5f);  // the detour to the door
    const float doorZ = CrossingZ(path.corners, 10);
    // The door spans z 4 to 6. A radius of 0.5 leaves 4.5 to 5.5, and 0.1 on either side allows
    // for the simplified contour.
    EXPECT_GE(doorZ, 4.4f);
    EXPECT_LE(doorZ, 5.6f);
    ExpectClearOf(path.corners, in.obstacles, in);
    EXPECT_TRUE(mesh.IsReachable({5, 0, 1}, {15, 0, 1}));
}

struct Door {
    float width;
    bool passable;
};

class NavMeshDoor : public ::testing::TestWithParam<Door> {};

// A walker of radius 0.5 needs a door of twice its radius plus about two cells.
TEST_P(NavMeshDoor, OpensThePassageOnlyWhenWideEnough) {
    NavBuildInput in = TwoRooms();
    const float half = GetParam().width / 2;
    // The door is centred on z = 5: a width of 1.5 ends one wall at 4.25 and starts the other at
    // 5.75.
    in.obstacles = {Wall(9.9f, 0, 10.1f, 5 - half), Wall(9.9f, 5 + half, 10.1f, 10)};
    NavMesh mesh = Built(in);
    EXPECT_EQ(mesh.IsReachable({5, 0, 1}, {15, 0, 1}), GetParam().passable);
}

INSTANTIATE_TEST_SUITE_P(Widths, NavMeshDoor,
                         ::testing::Values(Door{0.8f, false}, Door{1.0f, false}, Door{1.35f, true},
                                           Door{1.5f, true}),
                         [](const auto& info) {
                             // Test names may not contain a dot, so the width is written in
                             // hundredths: 1.35 becomes Width135.
                             return "Width" +
                                    std::to_string(static_cast<int>(info.param.width * 100));
                         });

TEST(NavMesh, PathKeepsTheAgentRadiusAwayFromFurniture) {
    NavBuildInput in;
    in.floors = {Floor(0, 0, 12, 10)};
    const Bounds table = Box({5, 0, 2}, {7, 0.8f, 8});
    const Bounds stool = Box({9, 0, 4.6f}, {9.4f, 0.25f, 5.4f});  // lower than a step: still carved
    const Bounds pillar = Box({3.5f, -1, 4.8f}, {4, 500, 5.2f});  // far taller than the house
    in.obstacles = {table, stool, pillar};
    NavMesh mesh = Built(in);
    NavPath path;
    ASSERT_TRUE(mesh.FindPath({2, 0, 5}, {11, 0, 5}, path));
    EXPECT_TRUE(path.complete);
    ExpectClearOf(path.corners, in.obstacles, in);
    Vec3 onMesh;
    // The table reaches 1 unit either side of its middle and the radius adds about 0.5, so the
    // nearest surface is some 1.5 away: beyond a search of 0.5, within one of 1.8.
    EXPECT_FALSE(mesh.SamplePosition({6, 0, 5}, 0.5f, onMesh));  // middle of the table
    ASSERT_TRUE(mesh.SamplePosition({6, 0, 5}, 1.8f, onMesh));
    EXPECT_GE(FootprintDistance(onMesh, table), in.agentRadius - 1.5f * in.cellSize);
    EXPECT_FALSE(mesh.IsReachable({2, 0, 5}, {6, 0, 5}));  // the nearest point is beside it
}

TEST(NavMesh, TargetOnAnIslandGivesAPartialPathAndIsNotReachable) {
    NavBuildInput in;
    in.floors = {Floor(0, 0, 10, 10), Floor(11, 0, 16, 10)};  // a gap of one unit
    NavMesh mesh = Built(in);
    NavPath path;
    // FindPath succeeds although the target cannot be reached; only the complete flag tells the
    // two outcomes apart.
    ASSERT_TRUE(mesh.FindPath({2, 0, 5}, {13, 0, 5}, path));
    EXPECT_FALSE(path.complete);
    EXPECT_LT(path.corners.back().x, 10.0f);  // stops at the edge of the near floor
    EXPECT_GT(path.corners.back().x, 9.0f);
    EXPECT_FALSE(mesh.IsReachable({2, 0, 5}, {13, 0, 5}));
    // Both points are on the far floor, which shows that it has a surface of its own and that the
    // gap alone caused the refusal above.
    EXPECT_TRUE(mesh.IsReachable({12, 0, 2}, {13, 0, 5}));
    // Nowhere near any floor: no path at all.
    EXPECT_FALSE(mesh.FindPath({2, 0, 5}, {40, 0, 40}, path));
    // The path still held the corners of the earlier search, so a failed search has to clear its
    // output.
    EXPECT_TRUE(path.corners.empty());
}

TEST(NavMesh, SurfaceHasTheFloorsHeight) {
    NavBuildInput in;
    in.floors = {Floor(0, 0, 10, 10, 0.35f)};
    NavMesh mesh = Built(in);
    std::vector<Vec3> corners;
    ASSERT_TRUE(mesh.FindPath({2, 0.35f, 2}, {8, 0.35f, 7}, corners));
    for (const Vec3& c : corners)
        EXPECT_NEAR(c.y, 0.35f, 1e-3f);
    Vec3 onMesh;
    // The query point is 0.65 above the floor. The answer drops to the surface and keeps x,
    // because the floor lies directly below.
    ASSERT_TRUE(mesh.SamplePosition({5, 1, 5}, 1, onMesh));
    EXPECT_NEAR(onMesh.y, 0.35f, 1e-3f);
    EXPECT_NEAR(onMesh.x, 5, 1e-3f);
}

TEST(NavMesh, LowCeilingRemovesTheFloorUnderIt) {
    NavBuildInput in;
    in.floors = {Floor(0, 0, 10, 4)};
    // The shelf spans the full depth of the floor, so losing the strip below it cuts the floor in
    // two. The ceiling covers everything at 3.0, and the second check shows that the floor
    // survives under it.
    in.obstacles = {Box({4, 1.0f, 0}, {6, 1.5f, 4}),    // a shelf too low to walk under
                    Box({0, 3.0f, 0}, {10, 3.2f, 4})};  // a ceiling high enough
    NavMesh mesh = Built(in);
    EXPECT_FALSE(mesh.IsReachable({1, 0, 2}, {9, 0, 2}));
    EXPECT_TRUE(mesh.IsReachable({1, 0, 2}, {3, 0, 2}));
}

TEST(NavMesh, UnbuiltMeshAnswersNothing) {
    NavMesh mesh;
    std::vector<Vec3> corners;
    Vec3 p;
    EXPECT_FALSE(mesh.IsBuilt());
    EXPECT_FALSE(mesh.FindPath({0, 0, 0}, {1, 0, 1}, corners));
    EXPECT_FALSE(mesh.SamplePosition({0, 0, 0}, 5, p));
    EXPECT_FALSE(mesh.IsReachable({0, 0, 0}, {1, 0, 1}));
}

struct BadInput {
    const char* name;
    // Edits a valid two-room input in place, so each case has a single cause of failure.
    std::function<void(NavBuildInput&)> spoil;
    // A fragment looked for anywhere in the error text, not the whole message.
    const char* message;
};

class NavMeshBadInput : public ::testing::TestWithParam<BadInput> {};

TEST_P(NavMeshBadInput, BuildFailsWithAMessageAndKeepsTheOldSurface) {
    NavMesh mesh = Built(TwoRooms());
    NavBuildInput in = TwoRooms();
    GetParam().spoil(in);
    std::string error;
    EXPECT_FALSE(mesh.Build(in, error));
    EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
    // The surface from the first build must still lead through the door, so Build may not discard
    // it before the new one has succeeded.
    EXPECT_TRUE(mesh.IsReachable({5, 0, 1}, {15, 0, 1}));
}

// NaN makes any ordering test false, so a check for max below min would not notice it.
const float kNaN = std::numeric_limits<float>::quiet_NaN();

// Indices in the messages count from zero: spoiling floors[1] must name floor 1. A radius of 6
// needs 12 units of room, and the floors are only 10 deep.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavMeshBadInput,
    ::testing::Values(
        BadInput{"NoFloor", [](NavBuildInput& in) { in.floors.clear(); }, "no floor"},
        BadInput{"ZeroCell", [](NavBuildInput& in) { in.cellSize = 0; }, "cell size"},
        BadInput{"NegativeRadius", [](NavBuildInput& in) { in.agentRadius = -1; }, "radius"},
        BadInput{"NaNFloor", [](NavBuildInput& in) { in.floors[1].max.x = kNaN; }, "floor 1"},
        BadInput{"EmptyObstacle", [](NavBuildInput& in) { in.obstacles[0] = Bounds{}; },
                 "obstacle 0"},
        BadInput{"HugeArea", [](NavBuildInput& in) { in.floors.push_back(Floor(0, 0, 1e5f, 1)); },
                 "too large"},
        BadInput{"AllCovered",
                 [](NavBuildInput& in) {
                     // Overlaps the 20 by 10 floor area by one unit on every side. The box's own
                     // top must not count as walkable either, or the build would succeed.
                     in.obstacles.push_back(Box({-1, 0, -1}, {21, 1, 11}));
                 },
                 "nothing is walkable"},
        BadInput{"AgentTooWide", [](NavBuildInput& in) { in.agentRadius = 6; },
                 "nothing is walkable"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
