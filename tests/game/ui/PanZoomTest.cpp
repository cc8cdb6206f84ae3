/*
 * Feeds wheel, mouse and touch input to a PanZoom camera and checks its zoom size and position.
 * The input is queued on the runtime and takes effect when the driver runs frames, so the helpers
 * put a frame between one state and the next. The camera must react only while movements are
 * enabled and the pointer is off the interface, which the button and a modal window put to the
 * test.
 */
#include <gtest/gtest.h>

#include "Camera/PanZoom.h"
#include "General/GeneralUtils.h"
#include "UI/SceneCanvas.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"
#include "engine/Camera.h"
#include "game/ui/UITestDriver.h"

namespace {

using Korvani::CamerasAndControls::PanZoom;
using Korvani::General::GeneralUtils;

// A camera looking straight down on the ground, and a button in the top-left corner.
class PanZoomTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The builder stores pointers to what it creates, so they are valid only while this scene
        // stays loaded.
        rt.scenes.Register("Test", [this](Engine::Scene& scene) {
            Engine::GameObject& cam = scene.CreateObject("Main Camera");
            cam.transform.localPosition = {0, 20, 0};
            cam.transform.localRotation = Engine::Quat::Euler(90, 0, 0);
            camera = &cam.AddComponent<Engine::Camera>();
            camera->orthographicSize = 4;
            panZoom = &cam.AddComponent<PanZoom>();
            // The tests need the movements switched on; one case turns them off again through the
            // field.
            panZoom->EnableMovements();
            canvas = &Korvani::UI::SceneCanvas::Create(scene);
            windows = &Korvani::UI::SceneCanvas::CreateWindowsManager(scene);
            auto& button = Korvani::UI::UIWidgets::MakeButton(*canvas, "Button", "Menu",
                                                              Korvani::UI::ButtonKind::Primary);
            Korvani::UI::UIWidgets::RectOf(button.gameObject())
                .Place({0, 0}, {0, 0}, {400, 200}, {0, 0});
        });
        rt.scenes.LoadNow("Test");
        // Moves the pointer off the button before the first frame, because the camera ignores the
        // wheel while the pointer is over the interface.
        rt.input.MovePointer({1200, 700});
        driver.Frames();
    }
    void Scroll(float dy) {
        rt.input.AddScroll(dy);
        driver.Frames();
    }
    // Press, move and release each get their own frame, so the camera sees a held pointer travel
    // and not a single combined change.
    void Drag(Engine::Vec2 from, Engine::Vec2 to) {
        rt.input.PressPointer(from);
        driver.Frames();
        rt.input.MovePointer(to);
        driver.Frames();
        rt.input.ReleasePointer(to);
        driver.Frames();
    }
    // Both fingers move before the same frame, so the spread changes in one step. They are lifted
    // at the end, so the next case starts without touches.
    void Pinch(Engine::Vec2 a0, Engine::Vec2 b0, Engine::Vec2 a1, Engine::Vec2 b1) {
        rt.input.TouchDown(0, a0);
        rt.input.TouchDown(1, b0);
        driver.Frames();
        rt.input.TouchMove(0, a1);
        rt.input.TouchMove(1, b1);
        driver.Frames();
        rt.input.TouchUp(0, a1);
        rt.input.TouchUp(1, b1);
        driver.Frames();
    }
    Engine::Vec3 CameraPosition() const { return camera->gameObject().transform.Position(); }

    Engine::Runtime rt;
    KorvaniTest::UITestDriver driver{rt};
    Engine::Camera* camera = nullptr;
    PanZoom* panZoom = nullptr;
    Engine::GameObject* canvas = nullptr;
    Korvani::UI::UIWindowsManager* windows = nullptr;
};

const Engine::Vec2 kWorld{1200, 700};  // a point with no interface above it
const Engine::Vec2 kOnButton{100, 100};

TEST_F(PanZoomTest, ZoomStaysWithinItsLimits) {
    struct Case {
        const char* name;
        float size;
        float scroll;  // 0: pinch instead
        float pinch;   // fingers' spread change in pixels
        float expected;
    };
    // The size stays between 1 and 8, and a smaller size is closer. One wheel step or 100 pixels
    // of spread is worth 1, so 4 becomes 3. Thirty steps back from 4 would give 34 and stop at 8.
    const Case cases[] = {
        {"wheel forward at the closest", 1, 1, 0, 1},
        {"wheel back at the farthest", 8, -1, 0, 8},
        {"wheel forward", 4, 1, 0, 3},
        {"wheel far back", 4, -30, 0, 8},
        {"pinch out at the closest", 1, 0, 200, 1},
        {"pinch in at the farthest", 8, 0, -200, 8},
        {"pinch out", 4, 0, 100, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Sets the size directly, so no case depends on where the previous one ended.
        camera->orthographicSize = c.size;
        if (c.scroll != 0) {
            Scroll(c.scroll);
        } else {
            // Each finger takes half of the change: for 100 they go to 850 and 1350, and the
            // spread grows from 400 to 500.
            Pinch({900, 600}, {1300, 600}, {900 - c.pinch / 2, 600}, {1300 + c.pinch / 2, 600});
        }
        EXPECT_FLOAT_EQ(camera->orthographicSize, c.expected);
    }
}

// Zoom follows the change in spread, not the spread itself, so resting fingers 400 pixels apart
// must have no effect however many frames pass.
TEST_F(PanZoomTest, TwoStillFingersDoNotZoom) {
    rt.input.TouchDown(0, {900, 600});
    rt.input.TouchDown(1, {1300, 600});
    driver.Frames(5);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
}

TEST_F(PanZoomTest, DragKeepsTheGrabbedPointUnderThePointer) {
    // The ground point under the pointer is taken before the drag and compared with the one under
    // the pointer's new place, which tests the result without repeating the camera's arithmetic.
    Engine::Vec3 grabbed;
    ASSERT_TRUE(camera->ScreenToGround(kWorld, 0, grabbed));
    rt.input.PressPointer(kWorld);
    driver.Frames();
    const Engine::Vec2 to{900, 500};
    rt.input.MovePointer(to);
    driver.Frames();
    Engine::Vec3 under;
    ASSERT_TRUE(camera->ScreenToGround(to, 0, under));
    EXPECT_NEAR(under.x, grabbed.x, 1e-3);
    EXPECT_NEAR(under.z, grabbed.z, 1e-3);
    // Dragging slides the camera sideways only; its height stays as set.
    EXPECT_FLOAT_EQ(CameraPosition().y, 20);
}

// Over the interface, or with movements disabled, nothing moves.
TEST_F(PanZoomTest, StandsStillOverTheInterfaceOrWhenDisabled) {
    struct Case {
        const char* name;
        bool enabled;
        bool modalWindow;
        Engine::Vec2 pointer;
    };
    const Case cases[] = {
        {"pointer on a button", true, false, kOnButton},
        {"a modal window open", true, true, kWorld},
        {"disabled", false, false, kWorld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        panZoom->movementsEnabled = c.enabled;
        if (c.modalWindow)
            windows->CreateOkStyleWindow(
                *canvas, "text", "Ok", [] {}, true);
        const Engine::Vec3 before = CameraPosition();
        rt.input.MovePointer(c.pointer);
        // Without the block this step would take the size from 4 to 3, so the check below does
        // notice a zoom.
        Scroll(1);
        Drag(c.pointer, c.pointer + Engine::Vec2{300, 200});
        EXPECT_FLOAT_EQ(camera->orthographicSize, 4);
        EXPECT_EQ(CameraPosition(), before);
    }
}

TEST_F(PanZoomTest, PointerTestsSeeTheInterfaceAndTheModalBlocker) {
    rt.input.MovePointer(kOnButton);
    driver.Frames();
    EXPECT_TRUE(GeneralUtils::MouseOnUI());
    rt.input.MovePointer(kWorld);
    driver.Frames();
    EXPECT_FALSE(GeneralUtils::MouseOnUI());
    // The touch test needs a finger on the screen and doesn't fall back on the mouse pointer.
    EXPECT_FALSE(GeneralUtils::TouchOnUI());  // no finger
    rt.input.TouchDown(0, kOnButton);
    driver.Frames();
    EXPECT_TRUE(GeneralUtils::TouchOnUI());
    rt.input.TouchUp(0, kOnButton);
    windows->CreateOkStyleWindow(
        *canvas, "text", "Ok", [] {}, true);
    driver.Frames();
    // The pointer was last put on the world point, where the same test gave false before the
    // window opened.
    EXPECT_TRUE(GeneralUtils::MouseOnUI());  // the blocker covers the whole screen
}

// A drag that began on a button and slides onto the world grabs the world there, without a jump.
TEST_F(PanZoomTest, DragStartedOnTheInterfaceDoesNotJump) {
    const Engine::Vec3 before = CameraPosition();
    rt.input.PressPointer(kOnButton);
    driver.Frames();
    // This is the first frame with the pointer over the world, so the grab starts here. Measuring
    // from the press on the button would shift the camera by the whole way between the two points.
    rt.input.MovePointer(kWorld);
    driver.Frames();
    EXPECT_EQ(CameraPosition(), before);
    rt.input.ReleasePointer(kWorld);
    driver.Frames();
}

}  // namespace
