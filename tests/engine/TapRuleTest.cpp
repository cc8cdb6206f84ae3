/*
 * Checks when a press and a release of the pointer become a tap on an object in the world: the two
 * points must be close together and neither may lie on the interface. Each test starts from the
 * scene that SetUp builds and feeds the pointer through PressAndRelease, which runs a frame after
 * each half. The outcome is read from the lists of taps the targets keep and, in the parameterised
 * cases, from the flags of the interface system.
 */
#include "engine/TapRule.h"

#include <gtest/gtest.h>

#include <vector>

#include "EngineTestSupport.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Tappable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace {

using Engine::GameObject;
using Engine::RaycastHit;
using Engine::Vec2;
using Engine::Vec3;
using EngineTest::RuntimeTest;

// Keeps every tap that reaches it.
class TapTarget : public Engine::ComponentOf<TapTarget, Engine::Tappable> {
  public:
    std::vector<RaycastHit> taps;
    void OnTap(const RaycastHit& hit) override { taps.push_back(hit); }
};

// A floor that takes taps under a camera looking straight down, and over it a window of
// 600x400 pixels (660..1260 across, 340..740 down) with a close button at (1210, 390).
class TapTest : public RuntimeTest {
  protected:
    void SetUp() override {
        Engine::Scene& scene = LoadEmpty();
        GameObject& camera = scene.CreateObject("Main Camera");
        camera.transform.localPosition = {0, 20, 0};
        camera.transform.localRotation = Engine::Quat::Euler(90, 0, 0);
        camera.AddComponent<Engine::Camera>().orthographicSize = 10;
        GameObject& floor = scene.CreateObject("Floor");
        floor.AddComponent<Engine::BoxCollider>().size = {80, 0.2f, 80};
        target = &floor.AddComponent<TapTarget>();

        GameObject& canvas = scene.CreateObject("Canvas");
        canvas.layer = Engine::Layer::UI;
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::RectTransform>();
        GameObject& window = canvas.CreateChild("window");
        window.AddComponent<Engine::RectTransform>().Place({0, 0}, {960, 540}, {600, 400});
        window.AddComponent<Engine::Image>();
        GameObject& close = window.CreateChild("close");
        // The position counts from the window's top left corner at (660, 340), so the centre is
        // 660 + 550 = 1210 across and 340 + 50 = 390 down.
        close.AddComponent<Engine::RectTransform>().Place({0, 0}, {550, 50}, {80, 80});
        close.AddComponent<Engine::Image>();
        close.AddComponent<Engine::Button>().AddClickHandler(
            [&window] { Engine::Destroy(&window); });
        windowRef = window.GetRef();
        Frames(1);
    }
    // A press, and a release one frame later, as a player's.
    void PressAndRelease(Vec2 press, Vec2 release) {
        rt.input.PressPointer(press);
        Frames(1);
        rt.input.ReleasePointer(release);
        Frames(1);
    }

    TapTarget* target = nullptr;
    Engine::ObjectRef windowRef;
};

constexpr Vec2 kWorld{300, 800}, kClose{1210, 390};
// One point is 5 pixels inside the window's bottom edge at 740, the other 4 pixels outside. The
// distance alone would allow a tap, so only the interface can be what refuses it.
constexpr Vec2 kWindowEdge{700, 735}, kBelowWindow{700, 744};  // 9 pixels apart

struct TapCase {
    const char* name;
    Vec2 press, release;
    bool tapped;
    bool pressTaken, releaseTaken;
};

class TapRuleCases : public TapTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(TapRuleCases, ReachTheWorldOnlyWhenShortAndUntouchedByTheInterface) {
    const TapCase& c = GetParam();
    PressAndRelease(c.press, c.release);
    EXPECT_EQ(target->taps.size(), c.tapped ? 1u : 0u);
    EXPECT_EQ(rt.ui.PressTaken(), c.pressTaken);
    EXPECT_EQ(rt.ui.ReleaseTaken(), c.releaseTaken);
}

// A move of 9 pixels still taps and one of exactly 10 no longer does, which pins the limit from
// both sides.
INSTANTIATE_TEST_SUITE_P(
    Cases, TapRuleCases,
    ::testing::Values(
        TapCase{"Tap", kWorld, kWorld + Vec2{9, 0}, true, false, false},
        TapCase{"TenPixelsIsAPan", kWorld, kWorld + Vec2{0, 10}, false, false, false},
        // The release closes the window before the world hears of it: it still was taken.
        TapCase{"OnAButtonThatClosesItsWindow", kClose, kClose, false, true, true},
        TapCase{"PressedOnTheInterfaceReleasedOnTheWorld", kWindowEdge, kBelowWindow, false, true,
                false},
        TapCase{"PressedOnTheWorldReleasedOnTheInterface", kBelowWindow, kWindowEdge, false, false,
                true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TapTest, TapGoesWhereTheCameraSeesTheReleasePoint) {
    PressAndRelease(kWorld, kWorld);
    // Ends the test here if no tap arrived, since taps[0] is read below.
    ASSERT_EQ(target->taps.size(), 1u);
    // The view is straight down, so the depth of 0 passed here affects only the height, and x and
    // z can be compared with the hit on the floor.
    const Vec3 expected = Engine::Camera::Main(ActiveScene())->ScreenToWorldPoint({300, 800, 0});
    EXPECT_NEAR(target->taps[0].point.x, expected.x, 1e-3f);
    EXPECT_NEAR(target->taps[0].point.y, 0.1f, 1e-3f);  // the top of the floor's box
    EXPECT_NEAR(target->taps[0].point.z, expected.z, 1e-3f);
}

TEST_F(TapTest, ClosedWindowNoLongerTakesTheNextPress) {
    PressAndRelease(kClose, kClose);
    EXPECT_FALSE(windowRef);
    PressAndRelease(kClose, kClose);
    // The first click is spent on the button and the second, at the same point, falls through to
    // the floor. A count of 0 or 2 would mean that one of them went the wrong way.
    EXPECT_EQ(target->taps.size(), 1u);
}

TEST_F(TapTest, FirstEnabledTappableUpTheHierarchyTakesTheTap) {
    GameObject& sofa = ActiveScene().CreateObject("sofa");
    auto& sofaTarget = sofa.AddComponent<TapTarget>();
    GameObject& seat = sofa.CreateChild("seat");
    seat.transform.localPosition = {0, 1, 0};  // above the floor, under the camera first
    seat.AddComponent<Engine::BoxCollider>().size = {80, 0.2f, 80};
    auto& off = seat.AddComponent<TapTarget>();
    // The hit lands on seat, whose own target is off, so the tap moves up to the parent, which has
    // no collider itself. The floor below gets nothing because seat is hit first.
    off.enabled = false;
    PressAndRelease(kWorld, kWorld);
    EXPECT_EQ(sofaTarget.taps.size(), 1u);
    EXPECT_TRUE(off.taps.empty());
    EXPECT_TRUE(target->taps.empty());
}

}  // namespace
