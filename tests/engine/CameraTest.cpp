/*
 * Checks the camera's mapping between world and screen in both directions, and which camera and
 * screen size are used. MakeCamera loads an empty scene into the fixture's runtime and puts a
 * tilted, turned camera in it, so an error in one axis is not hidden by a view along the axes.
 * Screen points are pixels with y = 0 at the top, and their z is the depth in front of the camera.
 */
#include "engine/Camera.h"

#include <gtest/gtest.h>

#include "EngineTestSupport.h"
#include "engine/GameObject.h"

namespace {

using Engine::Camera;
using Engine::GameObject;
using Engine::Quat;
using Engine::Vec2;
using Engine::Vec3;

void ExpectNear(Vec3 a, Vec3 b, float tolerance = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

// An orthographic camera above the ground, pitched down 50 degrees and turned 30.
class CameraTest : public EngineTest::RuntimeTest {
  protected:
    // Loads a new scene on every call, so call it before ActiveScene() and add further cameras to
    // that scene.
    Camera& MakeCamera() {
        GameObject& o = LoadEmpty().CreateObject("Main Camera");
        o.transform.localPosition = {3, 25, -18};
        o.transform.localRotation = Quat::Euler(50, 30, 0);
        Camera& cam = o.AddComponent<Camera>();
        // Half the height of the view: 8 units cover 540 of 1080 pixels, or 67.5 pixels a unit.
        cam.orthographicSize = 8;
        return cam;
    }
};

TEST_F(CameraTest, WorldAndScreenPointsRoundTripOnSeveralScreens) {
    Camera& cam = MakeCamera();
    for (Engine::Screen screen :
         {Engine::Screen{1920, 1080}, Engine::Screen{1280, 720}, Engine::Screen{1080, 1920}}) {
        // Changed after the camera was made, so the camera has to read the size at each call.
        rt.screen = screen;
        for (Vec3 p : {Vec3{0, 0, 0}, Vec3{5, 0, 4}, Vec3{-7, 2, 9}, Vec3{12, -1, -3}}) {
            const Vec3 s = cam.WorldToScreenPoint(p);
            ExpectNear(cam.ScreenToWorldPoint(s), p);
            Vec3 ground;
            // Here the depth is left out, and the plane at the point's own height takes its place
            // in fixing the position.
            ASSERT_TRUE(cam.ScreenToGround({s.x, s.y}, p.y, ground));
            ExpectNear(ground, p);
        }
    }
}

TEST_F(CameraTest, ScreenEdgesAreSizeUnitsFromTheCentre) {
    Camera& cam = MakeCamera();
    const Vec3 eye = cam.transform().Position();
    const Vec3 forward = cam.transform().Forward(), up = cam.transform().Up();
    const Vec3 right = cam.transform().Right();
    const Vec3 centre = cam.WorldToScreenPoint(eye + forward * 30);
    EXPECT_NEAR(centre.x, 960, 1e-2f);
    EXPECT_NEAR(centre.y, 540, 1e-2f);
    EXPECT_NEAR(centre.z, 30, 1e-3f);
    const Vec3 top = cam.WorldToScreenPoint(eye + forward * 30 + up * 8);
    EXPECT_NEAR(top.y, 0, 1e-2f);
    const Vec3 rightEdge =
        cam.WorldToScreenPoint(eye + forward * 30 + right * (8 * 1920.0f / 1080));
    EXPECT_NEAR(rightEdge.x, 1920, 1e-2f);
    const Engine::Ray ray = cam.ScreenPointToRay({960, 540});
    ExpectNear(ray.direction, forward);
    ExpectNear(ray.origin, eye + forward * cam.nearClip);
}

TEST_F(CameraTest, LevelCameraNeverMeetsTheGround) {
    Camera& cam = MakeCamera();
    // Yaw alone leaves the view direction level, so a ray from height 25 runs parallel to the
    // plane at 0.
    cam.transform().localRotation = Quat::Yaw(10);
    Vec3 out;
    EXPECT_FALSE(cam.ScreenToGround({100, 100}, 0, out));
}

TEST_F(CameraTest, MainIsTheFirstActiveEnabledCamera) {
    Camera& first = MakeCamera();
    GameObject& other = ActiveScene().CreateObject("Other Camera");
    Camera& second = other.AddComponent<Camera>();
    EXPECT_EQ(Camera::Main(ActiveScene()), &first);
    // Switching off the component and, below, deactivating the whole object each take a camera out
    // of the choice.
    first.enabled = false;
    EXPECT_EQ(Camera::Main(ActiveScene()), &second);
    other.SetActive(false);
    EXPECT_EQ(Camera::Main(ActiveScene()), nullptr);
}

// A camera works with the screen of its own scene's runtime, never with whichever runtime runs:
// a scene built by hand beside a running game keeps the 1920x1080 reference.
TEST_F(CameraTest, UsesTheScreenOfItsOwnScenesRuntime) {
    rt.screen = {1000, 500};
    Camera& loaded = MakeCamera();
    EXPECT_EQ(ActiveScene().GetRuntime(), &rt);
    EXPECT_FLOAT_EQ(loaded.Aspect(), 2.0f);
    Engine::Scene apart("Apart");
    EXPECT_EQ(apart.GetRuntime(), nullptr);
    Camera& own = apart.CreateObject("Camera").AddComponent<Camera>();
    EXPECT_FLOAT_EQ(own.Aspect(), 1920.0f / 1080.0f);
    // Half of 1920 is 960; the running game's screen, 1000 wide, would give 500.
    EXPECT_NEAR(own.WorldToScreenPoint(own.transform().Forward() * 5).x, 960, 1e-3f);
    EXPECT_EQ(Camera::Main(apart), &own);
    EXPECT_EQ(Camera::Main(ActiveScene()), &loaded);
}

}  // namespace
