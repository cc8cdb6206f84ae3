/*
 * Tests colour parsing, turning by yaw and quaternion rotation. The first two run from tables of
 * cases, and angles are compared in degrees with a small tolerance.
 */
#include "engine/Math.h"

#include <gtest/gtest.h>

namespace {

using Engine::Color;
using Engine::Quat;
using Engine::Vec3;

struct ColorCase {
    const char* text;
    bool valid;
    Color expected;
};

class HtmlColor : public ::testing::TestWithParam<ColorCase> {};

TEST_P(HtmlColor, ParsesHashAndSixHexDigits) {
    // Four different, unusual values, so that a failed parse that wrote even one channel would be
    // noticed.
    const Color before{0.1f, 0.2f, 0.3f, 0.4f};
    Color out = before;
    EXPECT_EQ(Engine::TryParseHtmlColor(GetParam().text, out), GetParam().valid);
    const Color want = GetParam().valid ? GetParam().expected : before;  // untouched on failure
    EXPECT_NEAR(out.r, want.r, 1e-6f);
    EXPECT_NEAR(out.g, want.g, 1e-6f);
    EXPECT_NEAR(out.b, want.b, 1e-6f);
    EXPECT_NEAR(out.a, want.a, 1e-6f);
}

// Six digits give an alpha of 1 and eight carry their own, in either letter case: 80 in hex is
// 128, hence 128/255. A missing hash, a wrong digit count, a non-hex digit or a space anywhere is
// refused.
INSTANTIATE_TEST_SUITE_P(
    Cases, HtmlColor,
    ::testing::Values(ColorCase{"#FF8000", true, {1, 128 / 255.0f, 0, 1}},
                      ColorCase{"#00ff7f", true, {0, 1, 127 / 255.0f, 1}},
                      ColorCase{"#000000", true, {0, 0, 0, 1}},
                      ColorCase{"#aAbBcC", true, Color::Rgb(170, 187, 204)},
                      ColorCase{"#11223380", true, Color::Rgb(17, 34, 51, 128)},
                      ColorCase{"FF8000", false, {}}, ColorCase{"#FF800", false, {}},
                      ColorCase{"#FF80001", false, {}}, ColorCase{"#GG8000", false, {}},
                      ColorCase{"#FF 800", false, {}}, ColorCase{"# FF8000", false, {}},
                      ColorCase{"#FF8000 ", false, {}}, ColorCase{"#", false, {}},
                      ColorCase{"", false, {}}));

TEST(HtmlColor, NullTextIsRefused) {
    Color out;
    EXPECT_FALSE(Engine::TryParseHtmlColor(nullptr, out));
}

struct TurnCase {
    float from, target, maxStep, expected;
};

class TurnTowards : public ::testing::TestWithParam<TurnCase> {};

TEST_P(TurnTowards, TakesTheShortWayRoundByAtMostTheStep) {
    const TurnCase& c = GetParam();
    const Quat q = Engine::RotateTowardsYaw(Quat::Yaw(c.from), c.target, c.maxStep);
    float yaw = q.YawDegrees();
    // Brings the expected angle into 0 to 360, the range that YawDegrees reports.
    float want = std::fmod(c.expected + 360.0f, 360.0f);
    // Two nearly equal angles can lie on either side of the 0/360 seam. A yaw of 359.9999 against
    // a wanted 0 is moved to -0.0001 before the comparison.
    if (std::fabs(yaw - want) > 180)
        yaw += yaw < want ? 360.0f : -360.0f;
    EXPECT_NEAR(yaw, want, 1e-3f);
}

// The short way can cross the seam: from 359 to 160 is 199 degrees down but 161 up, so a step of
// 15 goes up to 374, which is 14.
INSTANTIATE_TEST_SUITE_P(Cases, TurnTowards,
                         ::testing::Values(TurnCase{0, 90, 30, 30}, TurnCase{0, 90, 200, 90},
                                           TurnCase{10, 350, 5, 5}, TurnCase{350, 10, 100, 10},
                                           TurnCase{0, -90, 45, 315}, TurnCase{0, 450, 45, 45},
                                           TurnCase{90, -200, 500, 160},  // -200 is 160
                                           TurnCase{359, -200, 15, 14},   // -200 is 160: up past 0
                                           TurnCase{45, 45, 10, 45}));

TEST(Quat, EulerAppliesYawLast) {
    const Quat q = Quat::Euler(90, 90, 0);  // pitch down, then turn to +x
    // Pitch takes forward to straight down, and the yaw then leaves it there. With yaw first,
    // forward would end up on +x.
    const Vec3 f = q.Rotate({0, 0, 1});
    EXPECT_NEAR(f.x, 0, 1e-5f);
    EXPECT_NEAR(f.y, -1, 1e-5f);
    // Up is pitched to +z and then turned to +x, which shows that the yaw was applied as well.
    const Vec3 up = q.Rotate({0, 1, 0});
    EXPECT_NEAR(up.x, 1, 1e-5f);
    EXPECT_NEAR(Quat::Yaw(-30).YawDegrees(), 330, 1e-3f);
    const Vec3 back = (q.Conjugate() * q).Rotate({1, 2, 3});
    EXPECT_NEAR(back.y, 2, 1e-5f);
}

}  // namespace
