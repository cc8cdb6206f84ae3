/*
 * Draws small 3D scenes and checks the colour of chosen pixels. Each test builds its scene through
 * Show, with a camera from AddCamera, and most then ask Seen for the colour at a world point. Seen
 * projects the point with the scene's own main camera, so the tests check that the renderer and
 * the camera agree on where things are. Colours are mostly compared by margins between channels,
 * because shading changes the exact values.
 */
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/Rig.h"
#include "engine/WorldLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "render/RenderFixture.h"

namespace RenderTest {
namespace {

using Engine::Color;
using Engine::Vec3;

// Red leads the other channels by 180, so the margins of 60 and 80 used below still hold when
// shading darkens a face.
constexpr Color kRed = Color::Rgb(220, 40, 40);

// A camera high behind the origin looking down at it, as the house and town views do.
Engine::Camera& AddCamera(Engine::Scene& scene) {
    // From 10 up and 10 back, a pitch of 45 degrees points straight at the origin, which lands in
    // the middle of the frame.
    Engine::GameObject& o = scene.CreateObject("Main Camera");
    o.transform.localPosition = {0, 10, -10};
    o.transform.localRotation = Engine::Quat::Euler(45, 0, 0);
    auto& camera = o.AddComponent<Engine::Camera>();
    camera.orthographicSize = 5;
    return camera;
}

class SceneRenderTest : public RenderFixture {
  protected:
    // Gives the colour drawn at the projected point, which belongs to whatever is nearest the
    // camera there. The point has to be in view, since At does not check its range.
    Rgb Seen(Vec3 world) const {
        Vec3 s = Engine::Camera::Main(*runtime.scenes.Active())->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
};

// The box is 1 wide around (2, 0.5, 0), so its top lies at y = 1 and its near face at z = -0.5.
// Both have the same paint, so a gap of more than 10 in red can come only from shading. The point
// at x = -4 is well clear of the box and must show the background.
TEST_F(SceneRenderTest, BoxAppearsWhereTheCameraProjectsItShadedByFace) {
    Show([](Engine::Scene& scene) {
        AddCamera(scene);
        Engine::GameObject& box = scene.CreateObject("Box");
        box.transform.localPosition = {2, 0.5f, 0};
        box.AddComponent<Engine::MeshRenderer>().Add(Engine::Shape::Box, {}, {1, 1, 1}, kRed);
    });
    const Rgb top = Seen({2, 1, 0});           // middle of the top face
    const Rgb front = Seen({2, 0.5f, -0.5f});  // middle of the face toward the camera
    for (Rgb c : {top, front}) {
        EXPECT_GT(c.r, c.g + 80) << c.r << "," << c.g << "," << c.b;
        EXPECT_GT(c.r, c.b + 80);
    }
    EXPECT_GT(std::abs(top.r - front.r), 10) << "flat shading tells the faces apart";
    EXPECT_TRUE(
        Near(Seen({-4, 0, 0}), ToRgb(Engine::Camera::Main(*runtime.scenes.Active())->background)));
    EXPECT_GT(renderer.LastFrameStats().partInstances, 0);
}

// The line of sight through (0, 0.5, -0.5) falls at 45 degrees and would meet the far box at (0,
// -1.5, 1.5), inside its height of -3 to 1. The blue box is added second, so drawing in order of
// creation without a depth test could leave blue there.
TEST_F(SceneRenderTest, DrawsTheWorldWithoutMultisamplingToo) {
    renderer.SetSamples(0);
    Show([](Engine::Scene& scene) {
        AddCamera(scene);
        scene.CreateObject("Box").AddComponent<Engine::MeshRenderer>().Add(
            Engine::Shape::Box, {0, 0.5f, 0}, {1, 1, 1}, kRed);
        scene.CreateObject("Behind").AddComponent<Engine::MeshRenderer>().Add(
            Engine::Shape::Box, {0, -1, 2}, {3, 4, 1}, Color::Rgb(40, 40, 200));
    });
    // Confirms that the frame really was drawn without multisampling, so the depth check below
    // covers that path.
    EXPECT_EQ(renderer.LastFrameStats().samples, 0);
    const Rgb c = Seen({0, 0.5f, -0.5f});
    EXPECT_GT(c.r, c.b + 80) << "the near box hides the far one: depth works";
}

TEST_F(SceneRenderTest, EveryShapeIsDrawnFacingTheCamera) {
    const Engine::Shape shapes[] = {Engine::Shape::Box, Engine::Shape::Cylinder,
                                    Engine::Shape::Sphere, Engine::Shape::Cone,
                                    Engine::Shape::Wedge};
    Show([&](Engine::Scene& scene) {
        AddCamera(scene);
        auto& mesh = scene.CreateObject("Shapes").AddComponent<Engine::MeshRenderer>();
        for (int i = 0; i < 5; ++i) {
            mesh.Add(shapes[i], {static_cast<float>(i * 2 - 4), 0.5f, 0}, {1.2f, 1, 1.2f}, kRed);
        }
    });
    for (int i = 0; i < 5; ++i) {
        // The centre of each shape's volume: its front faces cover it, whatever the shape.
        const Rgb c = Seen({static_cast<float>(i * 2 - 4), 0.3f, 0});
        EXPECT_GT(c.r, c.g + 60) << "shape " << i;
    }
}

// The part has no offset of its own, so its place comes from the bone. It must show up at x = 3,
// and the spot above the object's origin must stay background, which fails if the bone's movement
// is ignored.
TEST_F(SceneRenderTest, PartsOnABoneMoveWithIt) {
    Show([](Engine::Scene& scene) {
        AddCamera(scene);
        Engine::GameObject& figure = scene.CreateObject("Figure");
        auto& rig = figure.AddComponent<Engine::Rig>();
        rig.bones.push_back({"Root", -1, {0, 0.5f, 0}, {}, {3, 0, 0}});
        figure.AddComponent<Engine::MeshRenderer>()
            .Add(Engine::Shape::Box, {}, {1, 1, 1}, kRed)
            .bone = 0;
    });
    EXPECT_GT(Seen({3, 0.5f, 0}).r, Seen({3, 0.5f, 0}).g + 80);
    EXPECT_TRUE(Near(Seen({0, 1.0f, 0}),
                     ToRgb(Engine::Camera::Main(*runtime.scenes.Active())->background), 40));
}

// A floor 8 wide with a tiling of 8 has cells 1 wide, so x = -3.5, -2.5 and on to 3.5 hit their
// middles. Neighbours in a row alternate, giving four of each colour. A value from 50 to 170
// counts as neither, so blended colours fail the test as well.
TEST_F(SceneRenderTest, PatternsDrawBothTheirColours) {
    Show([](Engine::Scene& scene) {
        AddCamera(scene);
        auto& mesh = scene.CreateObject("Floor").AddComponent<Engine::MeshRenderer>();
        auto& floor = mesh.Add(Engine::Shape::Box, {0, -0.05f, 0}, {8, 0.1f, 8}, Color::White());
        floor.pattern = Engine::Pattern::Checker;
        floor.color2 = Color::Black();
        floor.tiling = {8, 8};
    });
    int bright = 0, dark = 0;
    for (int i = 0; i < 8; ++i) {  // the middle of eight cells in a row
        const Rgb c = Seen({-3.5f + static_cast<float>(i), 0, 0.5f});
        if (c.r > 170)
            ++bright;
        if (c.r < 50)
            ++dark;
    }
    EXPECT_EQ(bright, 4);
    EXPECT_EQ(dark, 4);
}

// The first rectangle is 60 by 30 around the projected label, 1800 pixels, and more than half must
// differ from the background. The second starts 60 pixels further down and must be untouched, so
// the label neither spreads nor lands in the wrong place.
TEST_F(SceneRenderTest, WorldLabelFloatsOverItsObject) {
    Show([](Engine::Scene& scene) {
        AddCamera(scene);
        Engine::GameObject& figure = scene.CreateObject("Ana");
        figure.transform.localPosition = {-2, 0, 0};
        auto& label = figure.AddComponent<Engine::WorldLabel>();
        label.text = "Ana";
        label.fontSize = 60;
        label.offset = {0, 2, 0};
    });
    const Vec3 at = Engine::Camera::Main(*runtime.scenes.Active())->WorldToScreenPoint({-2, 2, 0});
    const Rgb sky = ToRgb(Engine::Camera::Main(*runtime.scenes.Active())->background);
    const int near = CountDifferent({at.x - 30, at.y - 15, 60, 30}, sky);
    EXPECT_GT(near, 900) << "a plate with the text";
    EXPECT_EQ(CountDifferent({at.x - 30, at.y + 60, 60, 30}, sky), 0);
}

// The panel's colour at the centre must match closely, because it takes no shading from the world.
// The second point is on the box's top face near a corner, outside the panel, and shows that the
// interface leaves the rest of the world visible.
TEST_F(SceneRenderTest, InterfaceDrawsOverTheWorld) {
    constexpr Color kPanel = Color::Rgb(250, 240, 200);
    Show([&](Engine::Scene& scene) {
        AddCamera(scene);
        scene.CreateObject("Box").AddComponent<Engine::MeshRenderer>().Add(
            Engine::Shape::Box, {0, 0.5f, 0}, {4, 1, 4}, kRed);
        Engine::GameObject& canvas = scene.CreateObject("Canvas");
        canvas.layer = Engine::Layer::UI;
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::RectTransform>();
        Engine::GameObject& panel = canvas.CreateChild("Panel");
        panel.AddComponent<Engine::RectTransform>().Place({0.5f, 0.5f}, {}, {300, 300});
        panel.AddComponent<Engine::Image>().color = kPanel;
    });
    EXPECT_TRUE(Near(At(kWidth / 2, kHeight / 2), ToRgb(kPanel)));
    EXPECT_GT(Seen({1.5f, 1, 1.5f}).r, Seen({1.5f, 1, 1.5f}).g + 80) << "the box around it";
}

}  // namespace
}  // namespace RenderTest
