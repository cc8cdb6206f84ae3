// The rules of a drive's legs and of a walk: where a leg starts and ends, which legs are too
// short to drive, headings, and where a person stands in front of a building.
#include <gtest/gtest.h>

#include "City/CarLeg.h"
#include "City/Sidewalk.h"
#include "City/StraightMove.h"

namespace {

using Engine::Vec2;
using Korvani::City::CarLeg;
using Korvani::City::Sidewalk;
using Korvani::City::StraightMove;

constexpr float kLane = 1.6f;

void ExpectNear(Vec2 actual, Vec2 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
}

struct LegCase {
    const char* name;
    CarLeg::Ends ends;
    Vec2 start, end;
    bool skipped;
};

// Roads east from (0, 0) to (10, 0), whose right-hand lane is at z = -1.6, and north from (0, 0)
// to (0, 10), whose right-hand lane is at x = +1.6. The car stands on the sidewalk at z = 4.4.
const LegCase kLegs[] = {
    {"a middle leg runs node to node",
     {{0, 0}, {10, 0}, {3, 4.4f}, {7, 20}, false, false},
     {0, -kLane},
     {10, -kLane},
     false},
    {"the first leg starts level with the car",
     {{0, 0}, {10, 0}, {3, 4.4f}, {7, 20}, true, false},
     {3, -kLane},
     {10, -kLane},
     false},
    {"the last leg ends level with the destination",
     {{0, 0}, {10, 0}, {3, 4.4f}, {7, 20}, false, true},
     {0, -kLane},
     {7, -kLane},
     false},
    {"a single leg behind the car turns round within its lane",
     {{0, 0}, {10, 0}, {6, 4.4f}, {2, 12}, true, true},
     {6, -kLane},
     {2, -kLane},
     false},
    {"a leg beyond the road's end still projects on its line",
     {{0, 0}, {10, 0}, {-3, 4.4f}, {14, -9}, true, true},
     {-3, -kLane},
     {14, -kLane},
     false},
    {"a north road's lane is on its east side",
     {{0, 0}, {0, 10}, {-4.4f, 5}, {9, 8}, true, true},
     {kLane, 5},
     {kLane, 8},
     false},
    {"a slanted road projects on its line",
     {{0, 0}, {10, 10}, {0, 4}, {10, 6}, true, true},
     {2 + 1.131371f, 2 - 1.131371f},
     {8 + 1.131371f, 8 - 1.131371f},
     false},
    {"the place where the car stands is no leg",
     {{0, 0}, {10, 0}, {5, 4.4f}, {5, 12}, true, true},
     {5, -kLane},
     {5, -kLane},
     true},
    {"a leg of 0.0625 is skipped",
     {{0, 0}, {10, 0}, {5, 4.4f}, {5.0625f, 9}, true, true},
     {5, -kLane},
     {5.0625f, -kLane},
     true},
    {"a leg of 0.125 is driven",
     {{0, 0}, {10, 0}, {5, 4.4f}, {5.125f, 9}, true, true},
     {5, -kLane},
     {5.125f, -kLane},
     false},
};

TEST(CarLegTest, StartsEndsAndShortLegsByTheRules) {
    for (const LegCase& c : kLegs) {
        const StraightMove leg = CarLeg::Of(c.ends, kLane);
        ExpectNear(leg.start, c.start, std::string(c.name) + ": start");
        ExpectNear(leg.end, c.end, std::string(c.name) + ": end");
        EXPECT_EQ(leg.IsShort(), c.skipped) << c.name;
    }
}

TEST(StraightMoveTest, AMoveOfExactlyATenthIsNoMove) {
    EXPECT_TRUE(StraightMove({0, 0}, {0.1f, 0}).IsShort());
    EXPECT_FALSE(StraightMove({0, 0}, {0.1001f, 0}).IsShort());
}

TEST(StraightMoveTest, TheMoverStopsOnTheFrameThatReachesTheEndUnsnapped) {
    const StraightMove move({2, 1}, {2, 2});
    Vec2 at = move.start;
    int frames = 0;
    while (move.GoesOn(at)) {
        at = move.Advanced(at, 0.3f);
        ++frames;
    }
    EXPECT_EQ(frames, 4);
    ExpectNear(at, {2, 2.2f}, "past the end");
}

TEST(StraightMoveTest, HeadingsFromWorldZTowardsX) {
    const struct {
        Vec2 direction;
        float heading;
    } cases[] = {{{0, 1}, 0},  {{1, 0}, 90},     {{-1, 0}, -90}, {{0, -1}, 180},
                 {{1, 1}, 45}, {{-1, -1}, -135}, {{0, 0}, 0},    {{0, -5}, 180}};
    for (const auto& c : cases) {
        EXPECT_NEAR(StraightMove::HeadingOf(c.direction), c.heading, 1e-3f)
            << c.direction.x << ", " << c.direction.y;
        if (c.direction.Length() > 0) {
            // Quat::Yaw of the heading turns a model's front (+z) to face the direction.
            const float yaw = Engine::Quat::Yaw(c.heading).YawDegrees();
            const float expected = std::atan2(c.direction.x, c.direction.y) * Engine::kRadToDeg;
            EXPECT_NEAR(std::remainder(yaw - expected, 360.0f), 0, 1e-2f);
        }
    }
}

TEST(SidewalkTest, APersonStandsOnTheBuildingsSideLevelWithIt) {
    const struct {
        Vec2 building, node1, node2, expected;
    } cases[] = {
        {{3, 12}, {0, 0}, {10, 0}, {3, 4.4f}},
        {{3, -12}, {0, 0}, {10, 0}, {3, -4.4f}},
        {{3, -12}, {10, 0}, {0, 0}, {3, -4.4f}},  // either orientation of the road
        {{-9, 7}, {0, 0}, {0, 10}, {-4.4f, 7}},
        {{3, 0}, {0, 0}, {10, 0}, {3, 0}},  // on the centre line: no side to stand on
    };
    for (const auto& c : cases) {
        ExpectNear(
            Sidewalk::InFrontOf(c.building, c.node1, c.node2, 4.4f), c.expected,
            "building at " + std::to_string(c.building.x) + ", " + std::to_string(c.building.y));
    }
}

}  // namespace
