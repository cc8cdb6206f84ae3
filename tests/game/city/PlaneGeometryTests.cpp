// The plane geometry with which the town places cars and people beside its roads.
#include <gtest/gtest.h>

#include <limits>

#include "General/GeneralUtils.h"

namespace {

using Engine::Vec2;
using Korvani::General::GeneralUtils;
using Korvani::General::Line;

// The value expected in b for a vertical line. Infinity equals itself, so EXPECT_EQ can test for
// it exactly.
constexpr float kInf = std::numeric_limits<float>::infinity();

// Compares each coordinate on its own within an absolute tolerance. Exact equality would be too
// strict for rotations, where the cosine of 90 degrees computed in floating point need not be
// exactly 0.
void ExpectNear(Vec2 actual, Vec2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

TEST(RotateVector2, TurnsCounterClockwiseMinusNinetyIsTheRightHandSide) {
    ExpectNear(GeneralUtils::RotateVector2({1, 0}, 90), {0, 1});
    ExpectNear(GeneralUtils::RotateVector2({3, 4}, -90), {4, -3});  // (x, y) -> (y, -x)
    ExpectNear(GeneralUtils::RotateVector2({3, 4}, 180), {-3, -4});
    ExpectNear(GeneralUtils::RotateVector2({2, 0}, 60), {1, 1.7320508f});
}

TEST(GetLineFrom, HoldsSlopeAndInterceptOrTheXOfAVerticalLine) {
    // A vertical line has no finite slope, so m carries its x, here 3, and b the infinity that
    // marks it. Code that reads m as a slope must ask IsVertical() first.
    const Line vertical = GeneralUtils::GetLineFrom({3, 1}, {3, 9});
    EXPECT_EQ(vertical.m, 3);
    EXPECT_EQ(vertical.b, kInf);
    EXPECT_TRUE(vertical.IsVertical());
    const Line horizontal = GeneralUtils::GetLineFrom({-2, 5}, {7, 5});
    EXPECT_EQ(horizontal.m, 0);
    EXPECT_EQ(horizontal.b, 5);
    // m = (7 - 3) / (3 - 1) = 2 and b = 3 - 2 * 1 = 1. Such small whole numbers are exact in a
    // float, so no tolerance is needed.
    const Line slope = GeneralUtils::GetLineFrom({1, 3}, {3, 7});  // y = 2x + 1
    EXPECT_EQ(slope.m, 2);
    EXPECT_EQ(slope.b, 1);
    EXPECT_FALSE(slope.IsVertical());
}

struct ProjectionCase {
    Vec2 a, b, point, expected;
};

class OrthoProjOnLineTable : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(OrthoProjOnLineTable, GivesTheFootOfThePerpendicular) {
    const ProjectionCase& c = GetParam();
    // For the point (6, 1) and y = 2x + 1: the offset from a is (5, -2) and the direction (2, 4),
    // so the foot lies (10 - 8) / 20 = 0.1 of the way along, at (1.2, 3.4). The line has no ends:
    // the horizontal row's foot at x = 10 lies past b at x = 7.
    ExpectNear(GeneralUtils::OrthoProjOnLine(c.point, GeneralUtils::GetLineFrom(c.a, c.b)),
               c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, OrthoProjOnLineTable,
    ::testing::Values(ProjectionCase{{3, 1}, {3, 9}, {-4, 6}, {3, 6}},       // vertical
                      ProjectionCase{{-2, 5}, {7, 5}, {10, -1}, {10, 5}},    // horizontal
                      ProjectionCase{{0, 0}, {1, 1}, {2, 0}, {1, 1}},        // diagonal
                      ProjectionCase{{1, 3}, {3, 7}, {6, 1}, {1.2f, 3.4f}},  // y = 2x + 1
                      ProjectionCase{{0, 0}, {4, -2}, {4, -2}, {4, -2}}));   // on the line

struct OnSegmentCase {
    const char* what;
    Vec2 point, p1, p2;
    bool expected;
};

class PointIsOnSegmentTable : public ::testing::TestWithParam<OnSegmentCase> {};

// p1 belongs to the segment and p2 does not, so where one segment ends and the next begins, the
// shared node belongs to the second only. A segment of no length holds not even p1, as it has no
// direction to measure an angle from.
TEST_P(PointIsOnSegmentTable, IsHalfOpenWithinAnAngleOfFourHundredthsOfADegree) {
    const OnSegmentCase& c = GetParam();
    EXPECT_EQ(GeneralUtils::PointIsOnSegment(c.point, c.p1, c.p2), c.expected) << c.what;
}

// 10 units from p1 and 0.0035 or 0.0105 units off the line: 0.02 and 0.06 degrees.
INSTANTIATE_TEST_SUITE_P(
    Segments, PointIsOnSegmentTable,
    ::testing::Values(OnSegmentCase{"node1 itself", {2, 3}, {2, 3}, {12, 3}, true},
                      OnSegmentCase{"node2 itself", {12, 3}, {2, 3}, {12, 3}, false},
                      OnSegmentCase{"the middle", {7, 3}, {2, 3}, {12, 3}, true},
                      OnSegmentCase{"beyond node2", {13, 3}, {2, 3}, {12, 3}, false},
                      OnSegmentCase{"behind node1", {1, 3}, {2, 3}, {12, 3}, false},
                      OnSegmentCase{"vertical, inside", {5, 4}, {5, 9}, {5, -1}, true},
                      OnSegmentCase{"0.02 degrees off", {10, 0.00349f}, {0, 0}, {20, 0}, true},
                      OnSegmentCase{"0.06 degrees off", {10, 0.01047f}, {0, 0}, {20, 0}, false},
                      OnSegmentCase{"far off the line", {7, 4}, {2, 3}, {12, 3}, false},
                      OnSegmentCase{"a segment of no length", {2, 3}, {2, 3}, {2, 3}, false}));

}  // namespace
