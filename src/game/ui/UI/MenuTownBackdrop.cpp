/*
 * Builds a small town from primitive shapes and lets the camera sway slowly over it. Build adds
 * the ground, houses, trees and cars to the scene, then creates the camera object and attaches
 * this component to it. Update then moves that camera from side to side around basePosition, which
 * Build has to set before the first Update. The town objects themselves are not touched after
 * Build.
 */
#include "UI/MenuTownBackdrop.h"

#include <array>
#include <cmath>

#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"

namespace Korvani::UI {

using Engine::Color;
using Engine::MeshRenderer;
using Engine::Pattern;
using Engine::Quat;
using Engine::Shape;
using Engine::Vec3;

namespace {

// Creates an object with an empty renderer; the caller adds its shapes in local coordinates, so
// position and yaw move the whole model.
MeshRenderer& Model(Engine::Scene& scene, const char* name, Vec3 position, float yaw = 0) {
    Engine::GameObject& object = scene.CreateObject(name);
    object.transform.localPosition = position;
    object.transform.localRotation = Quat::Yaw(yaw);
    return object.AddComponent<MeshRenderer>();
}

// Two strips of the same look crossing at the town's centre (along x and along z), flat at
// height y: sidewalks, roads and their centre lines.
void AddCrossing(MeshRenderer& m, float y, Vec3 size, Color color, Pattern pattern, Color color2,
                 Engine::Vec2 tiling) {
    // The second strip is the first turned by 90 degrees, so size is always given for the one
    // along x.
    for (float rot : {0.0f, 90.0f}) {
        auto& strip = m.Add(Shape::Box, {0, y, 0}, size, color);
        strip.rotation = Quat::Yaw(rot);
        strip.pattern = pattern;
        strip.color2 = color2;
        strip.tiling = tiling;
    }
}

void Ground(Engine::Scene& scene) {
    MeshRenderer& m = Model(scene, "Ground", {0, 0, 0});
    // Centred at -0.1 with a thickness of 0.2, the grass has its top at y = 0, the level on which
    // the models stand.
    auto& grass = m.Add(Shape::Box, {0, -0.1f, 0}, {140, 0.2f, 140}, Color::Rgb(0x8F, 0xCB, 0x6B));
    grass.pattern = Pattern::Grass;
    grass.color2 = Color::Rgb(0x7D, 0xBA, 0x5C);
    grass.tiling = {28, 28};
    // Set on the renderer, so it covers the sidewalks, roads and lines added below as well.
    m.castShadow = false;
    // Sidewalks under the roads, roads under their centre lines, so that each stays visible.
    AddCrossing(m, 0.01f, {140, 0.02f, 10}, Color::Rgb(0xD9, 0xD4, 0xC8), Pattern::Tiles,
                Color::Rgb(0xC8, 0xC2, 0xB4), {70, 5});
    // The layers stack without sharing a top face: sidewalks end at 0.02, roads at 0.04 and centre
    // lines at 0.055. At equal heights their surfaces would flicker. A 6 wide road on a 10 wide
    // strip leaves 2 units of sidewalk on each side.
    AddCrossing(m, 0.03f, {140, 0.02f, 6}, Color::Rgb(0x5A, 0x60, 0x6E), Pattern::Asphalt,
                Color::Rgb(0x4C, 0x52, 0x5F), {24, 1});
    AddCrossing(m, 0.05f, {140, 0.01f, 0.25f}, Color::Rgb(0xF4, 0xF1, 0xE6), Pattern::Stripes,
                Color::Rgb(0x5A, 0x60, 0x6E), {40, 1});
}

struct HouseLook {
    Color wall;
    Color roof;
    Vec3 size;  // width, wall height, depth
};

// Builds a house around its ground centre, with every part derived from the look's size except the
// fixed door, window and chimney sizes.
void House(Engine::Scene& scene, Vec3 position, float yaw, const HouseLook& look) {
    MeshRenderer& m = Model(scene, "House", position, yaw);
    const float w = look.size.x, h = look.size.y, d = look.size.z;
    m.Add(Shape::Box, {0, h / 2, 0}, {w, h, d}, look.wall);
    const float roofH = h * 0.55f;
    // The roof is two wedges meeting at z = 0. For a depth of 5 this one is centred at 1.35 and
    // 2.7 deep, so it spans 0 to 2.7 and overhangs the wall by 0.2. The extra 0.6 of width gives
    // 0.3 at each side.
    auto& front = m.Add(Shape::Wedge, {0, h + roofH / 2, d / 4 + 0.1f},
                        {w + 0.6f, roofH, d / 2 + 0.2f}, look.roof);
    (void)front;
    auto& back = m.Add(Shape::Wedge, {0, h + roofH / 2, -d / 4 - 0.1f},
                       {w + 0.6f, roofH, d / 2 + 0.2f}, look.roof);
    // Turned around so that the two halves slope away from each other.
    back.rotation = Quat::Yaw(180);
    // Half its height as y puts the door on the ground. It stands 0.07 out of the wall, which
    // keeps its face from coinciding with the wall's.
    m.Add(Shape::Box, {0, 0.9f, d / 2 + 0.02f}, {0.9f, 1.8f, 0.1f}, Color::Rgb(0x7A, 0x4E, 0x2E));
    const Color glass = Color::Rgb(0xBF, 0xE3, 0xF7);
    for (float x : {-w / 3, w / 3}) {
        m.Add(Shape::Box, {x, h * 0.6f, d / 2 + 0.02f}, {0.9f, 0.8f, 0.1f}, glass);
    }
    // For walls 3.2 high the ridge is at 4.96 and the chimney's top at about 5.21, so it shows
    // above the roof.
    m.Add(Shape::Box, {w * 0.28f, h + roofH * 0.8f, -d * 0.15f}, {0.5f, 1.2f, 0.5f},
          Color::Rgb(0x9C, 0x5B, 0x4A));
}

// Offsets and sizes share the one scale, so the trunk's foot stays at y = 0 and the crown keeps
// overlapping the trunk at any scale.
void Tree(Engine::Scene& scene, Vec3 position, float scale) {
    MeshRenderer& m = Model(scene, "Tree", position);
    m.Add(Shape::Cylinder, {0, 0.7f * scale, 0}, {0.35f * scale, 1.4f * scale, 0.35f * scale},
          Color::Rgb(0x8A, 0x5A, 0x36));
    m.Add(Shape::Sphere, {0, 2.0f * scale, 0}, {1.9f * scale, 1.9f * scale, 1.9f * scale},
          Color::Rgb(0x4F, 0xA8, 0x4A));
    m.Add(Shape::Sphere, {0.45f * scale, 2.5f * scale, 0.2f * scale},
          {1.2f * scale, 1.2f * scale, 1.2f * scale}, Color::Rgb(0x62, 0xBC, 0x57));
}

// The car's length runs along its local z, so a yaw of 90 or -90 lines it up with the road along
// x.
void Car(Engine::Scene& scene, Vec3 position, float yaw, Color body) {
    MeshRenderer& m = Model(scene, "Car", position, yaw);
    m.Add(Shape::Box, {0, 0.55f, 0}, {1.8f, 0.6f, 3.6f}, body);
    m.Add(Shape::Box, {0, 1.1f, -0.2f}, {1.6f, 0.55f, 1.9f}, Color::Rgb(0xDC, 0xEE, 0xFA));
    for (float x : {-0.85f, 0.85f}) {
        for (float z : {-1.15f, 1.15f}) {
            // The centre height 0.35 is the wheel's radius, so it touches y = 0.
            auto& wheel = m.Add(Shape::Cylinder, {x, 0.35f, z}, {0.7f, 0.3f, 0.7f},
                                Color::Rgb(0x2A, 0x2E, 0x38));
            // A cylinder stands along y; this lays its axis across the car.
            wheel.rotation = Quat::AngleAxis(90, {0, 0, 1});
        }
    }
}

void Town(Engine::Scene& scene) {
    Ground(scene);
    const std::array<HouseLook, 5> looks{{
        {Color::Rgb(0xF6, 0xE7, 0xC8), Color::Rgb(0xD9, 0x5D, 0x4B), {6, 3.2f, 5}},
        {Color::Rgb(0xCF, 0xE3, 0xF7), Color::Rgb(0x4F, 0x6D, 0xB8), {5, 3.0f, 5}},
        {Color::Rgb(0xFF, 0xF4, 0xE0), Color::Rgb(0x6F, 0x4E, 0x37), {7, 3.6f, 6}},
        {Color::Rgb(0xF9, 0xD7, 0xD7), Color::Rgb(0x8C, 0x3B, 0x55), {5.5f, 3.2f, 5}},
        {Color::Rgb(0xE3, 0xF2, 0xD5), Color::Rgb(0x3E, 0x7C, 0x59), {6.5f, 3.4f, 5.5f}},
    }};
    struct Lot {
        float x, z, yaw;
        // Index into looks, used without a range check, so it has to stay between 0 and 4.
        int look;
    };
    // Houses face the road nearest to them.
    const std::array<Lot, 16> lots{{
        {-12, 10, 0, 0},
        {-22, 10, 0, 1},
        {-32, 10, 0, 2},
        {12, 10, 0, 3},
        {22, 10, 0, 4},
        {32, 10, 0, 0},
        {-12, -10, 180, 4},
        {-22, -10, 180, 3},
        {-32, -10, 180, 1},
        {12, -10, 180, 2},
        {22, -10, 180, 1},
        {32, -10, 180, 3},
        {10, 22, -90, 2},
        {-10, 24, 90, 0},
        {10, -22, -90, 4},
        {-10, -24, 90, 1},
    }};
    for (const Lot& lot : lots) {
        House(scene, {lot.x, 0, lot.z}, lot.yaw, looks[static_cast<std::size_t>(lot.look)]);
    }
    const std::array<Vec3, 18> trees{{
        {-17, 0, 15},
        {-27, 0, 16},
        {17, 0, 15},
        {27, 0, 17},
        {-17, 0, -15},
        {27, 0, -16},
        {-6.5f, 0, 14},
        {6.5f, 0, 16},
        {-6.5f, 0, -15},
        {6.5f, 0, -13},
        {-38, 0, 4},
        {38, 0, -5},
        {16, 0, 30},
        {-16, 0, 31},
        {15, 0, -30},
        {-15, 0, -32},
        {-27, 0, -17},
        {17, 0, -17},
    }};
    // The scale cycles through 0.9, 1.05 and 1.2, so neighbours in the list differ in size.
    for (std::size_t i = 0; i < trees.size(); ++i)
        Tree(scene, trees[i], 0.9f + 0.15f * static_cast<float>(i % 3));
    // At x = 1.5 a 1.8 wide car covers 0.6 to 2.4, inside one half of the road, which reaches from
    // -3 to 3.
    Car(scene, {1.5f, 0, 8}, 0, Color::Rgb(0x61, 0x95, 0xFF));
    Car(scene, {-14, 0, -1.5f}, 90, Color::Rgb(0xFF, 0xC8, 0x2E));
    Car(scene, {20, 0, 1.5f}, -90, Color::Rgb(0xE5, 0x5B, 0x5B));
}

}  // namespace

// Adds to the scene without clearing it, so a second call would make a second town and camera.
MenuTownBackdrop& MenuTownBackdrop::Build(Engine::Scene& scene, float yawDegrees) {
    Town(scene);
    Engine::GameObject& cameraObject = scene.CreateObject("Main Camera");
    auto& camera = cameraObject.AddComponent<Engine::Camera>();
    camera.orthographicSize = 15;
    camera.background = Color::Rgb(0xA8, 0xD8, 0xF4);
    const Quat view = Quat::Euler(38, yawDegrees, 0);
    const Vec3 target{0, 0, 0};
    cameraObject.transform.localRotation = view;
    // Steps back 90 units against the view direction, so the camera looks at the town's centre for
    // any yaw. With an orthographic camera this distance does not change the size of the picture;
    // orthographicSize does.
    cameraObject.transform.localPosition = target - view.Rotate({0, 0, 1}) * 90.0f;
    auto& backdrop = cameraObject.AddComponent<MenuTownBackdrop>();
    // Taken after the camera is placed, as the middle of the sway.
    backdrop.basePosition = cameraObject.transform.localPosition;
    return backdrop;
}

void MenuTownBackdrop::Update() {
    elapsed_ += Engine::Runtime::Instance().time.deltaTime;
    // One full sine wave per driftPeriod, which must not be zero. After a quarter of it the sine
    // is 1 and the camera is driftDistance to the right; after three quarters it is as far to the
    // left.
    const double phase = elapsed_ / driftPeriod * 2 * Engine::kPi;
    const Vec3 right = transform().Rotation().Rotate({1, 0, 0});
    // Computed from basePosition rather than added to the current position, so frame steps cannot
    // accumulate an error.
    transform().localPosition =
        basePosition + right * (driftDistance * static_cast<float>(std::sin(phase)));
}

}  // namespace Korvani::UI
