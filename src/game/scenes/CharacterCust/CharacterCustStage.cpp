/*
 * Builds the studio in which the model is shown and gives the controller the camera rig and five
 * viewpoint markers. One table of viewpoints feeds both the camera's opening pose and the markers,
 * so the camera starts settled on the template view. The scenery is made of primitive shapes
 * measured from one floor height, with the podium filling the gap up to y = 0, where the model
 * stands. The scenery is not handed to the controller.
 */
#include "CharacterCust/CharacterCustStage.h"

#include <cmath>

#include "CharacterCust/CharacterCustMgr.h"
#include "CharacterCust/CustCameraPose.h"
#include "CharacterCust/CustCameraRig.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"

namespace Korvani::CharacterCust {

using Engine::Color;
using Engine::MeshRenderer;
using Engine::Pattern;
using Engine::Quat;
using Engine::Shape;
using Engine::Vec3;

namespace {

// The model stands at the origin and turns to the camera, which looks along +z from the front
// left, as the light comes. Each viewpoint names the part of the model to show (centre, half
// height and half width); the camera rig frames it beside or above the panels.
struct Viewpoint {
    const char* name;
    float yaw;    // the model's heading at this viewpoint
    Vec3 lookAt;  // the middle of what to show
    float size;   // half its height
    float halfWidth;
};
// A heading of 180 faces the camera squarely; the body view turns 12 degrees past that and the
// hair view 32. The height shown runs from lookAt.y - size to lookAt.y + size, here -0.47 to 2.19,
// which takes in the podium and the floor below it.
constexpr Viewpoint kTemplateRef{"TemplateRef", 180, {0, 0.86f, 0}, 1.33f, 0.9f};
constexpr Viewpoint kBodyRef{"CreateCharacterRef", 192, {0, 0.86f, 0}, 1.33f, 0.9f};
constexpr Viewpoint kHairRef{"CreateCharacterRefHair", 212, {0, 1.58f, 0}, 0.6f, 0.5f};
constexpr Viewpoint kFaceRef{"CreateCharacterRefFace", 190, {0, 1.64f, 0}, 0.5f, 0.42f};
constexpr Viewpoint kWatchRef{"CreateCharacterRefWatch", 198, {0, 0.98f, 0}, 0.6f, 0.5f};

// Below zero by the height of the podium, so that the model's feet can stay at y = 0. Floor, wall,
// podium and plants all measure from it and move together if it changes.
constexpr float kFloorTop = -0.18f;

MeshRenderer& Model(Engine::Scene& scene, const char* name, Vec3 position) {
    Engine::GameObject& object = scene.CreateObject(name);
    object.transform.localPosition = position;
    auto& mesh = object.AddComponent<MeshRenderer>();
    mesh.castShadow = false;
    return mesh;
}

// Changes the part in place and returns the same one; the colour given to Add stays as the first
// of the two.
Engine::MeshPart& Patterned(Engine::MeshPart& part, Pattern pattern, Color second,
                            Engine::Vec2 tiling) {
    part.pattern = pattern;
    part.color2 = second;
    part.tiling = tiling;
    return part;
}

}  // namespace

void CharacterCustStage::Build(Engine::Scene& scene, CharacterCustMgr& mgr) {
    // Sets mgr.cameraRig, which must be there before the panels are built.
    Camera(scene, mgr);
    Backdrop(scene);
    Podium(scene);
    Plants(scene);
    References(scene, mgr);
}

void CharacterCustStage::Backdrop(Engine::Scene& scene) {
    MeshRenderer& room = Model(scene, "Studio", {0, 0, 0});
    // The box is placed by its middle, so half its thickness is taken off to put the upper face at
    // kFloorTop. In depth it reaches from z = -5.7 to 3.7, just past the foot of the wall at 3.6,
    // leaving no gap.
    auto& floor = room.Add(Shape::Box, {0, kFloorTop - 0.1f, -1}, {40, 0.2f, 9.4f},
                           Color::Rgb(0xEE, 0xE6, 0xF7));
    Patterned(floor, Pattern::Carpet, Color::Rgb(0xE7, 0xDD, 0xF3), {20, 5});
    // The back wall leans away a little so the light from above reaches it.
    Engine::GameObject& wallObject = scene.CreateObject("BackWall");
    wallObject.transform.localPosition = {0, kFloorTop, 3.6f};
    wallObject.transform.localRotation = Quat::AngleAxis(30, {1, 0, 0});
    auto& wallMesh = wallObject.AddComponent<MeshRenderer>();
    wallMesh.castShadow = false;
    // The front face lies at local z = 0, so whatever hangs on the wall takes a negative z to
    // show. These parts share the wall's object and lean with it.
    auto& wall =
        wallMesh.Add(Shape::Box, {0, 6, 0.1f}, {40, 12, 0.2f}, Color::Rgb(0xFB, 0xE9, 0xF2));
    Patterned(wall, Pattern::Stripes, Color::Rgb(0xF6, 0xDF, 0xEC), {30, 1});
    wallMesh.Add(Shape::Box, {0, 0.12f, -0.02f}, {40, 0.24f, 0.06f}, Color::Rgb(0xFF, 0xFF, 0xFF));
    // A soft halo behind the model, with little round lights along its top as in a dressing
    // room.
    auto& ring = wallMesh.Add(Shape::Cylinder, {0, 0.8f, -0.01f}, {2.75f, 0.03f, 2.75f},
                              Color::Rgb(0xC9, 0xD7, 0xF5));
    // A cylinder stands upright by default; a quarter turn about x lays its round face against the
    // wall.
    ring.rotation = Quat::AngleAxis(90, {1, 0, 0});
    // Smaller than the ring and 0.02 further forward, so the ring shows only as a rim 0.125 wide
    // around it.
    auto& halo = wallMesh.Add(Shape::Cylinder, {0, 0.8f, -0.03f}, {2.5f, 0.03f, 2.5f},
                              Color::Rgb(0xFF, 0xF6, 0xF0));
    halo.rotation = Quat::AngleAxis(90, {1, 0, 0});
    // Eleven lights from 15 to 165 degrees in steps of 15, on a radius of 1.38 that follows the
    // ring's edge (2.75 / 2). The sixth, at 90 degrees, sits at the top: x = 0, y = 0.8 + 1.38 =
    // 2.18.
    for (int i = 0; i < 11; ++i) {
        const float angle = (15.0f + 15.0f * static_cast<float>(i)) * Engine::kDegToRad;
        wallMesh.Add(Shape::Sphere,
                     {1.38f * std::cos(angle), 0.8f + 1.38f * std::sin(angle), -0.06f},
                     {0.12f, 0.12f, 0.12f}, Color::Rgb(0xFF, 0xE4, 0x9C));
    }
}

void CharacterCustStage::Podium(Engine::Scene& scene) {
    MeshRenderer& podium = Model(scene, "Podium", {0, 0, 0});
    podium.Add(Shape::Cylinder, {0, kFloorTop + 0.03f, 0}, {1.9f, 0.06f, 1.9f},
               Color::Rgb(0x61, 0x95, 0xFF));
    // Fills the space between the blue base and the model's feet: middle at -0.06, height 0.18 -
    // 0.06 + 0.02 = 0.14, so from -0.13 to 0.01. The extra 0.02 sinks it into the base and lifts
    // it just over zero.
    podium.Add(Shape::Cylinder, {0, (kFloorTop + 0.06f) / 2, 0},
               {1.7f, -kFloorTop - 0.06f + 0.02f, 1.7f}, Color::Rgb(0xFF, 0xFF, 0xFF));
    // Its top is at 0.011, a hair above the white drum's 0.01, so the two faces don't flicker
    // against each other.
    podium.Add(Shape::Cylinder, {0, 0.005f, 0}, {1.36f, 0.012f, 1.36f},
               Color::Rgb(0xF3, 0xEC, 0xFF));
}

void CharacterCustStage::Plants(Engine::Scene& scene) {
    struct Pot {
        Vec3 at;
        float scale;
        Color pot;
        Color leaves;
    };
    const Pot pots[] = {{{-1.75f, kFloorTop, 2.0f},
                         0.75f,
                         Color::Rgb(0xF7, 0xC5, 0xA8),
                         Color::Rgb(0x8F, 0xD3, 0x9E)},
                        {{1.8f, kFloorTop, 1.8f},
                         0.6f,
                         Color::Rgb(0xBF, 0xD4, 0xFF),
                         Color::Rgb(0x9A, 0xDB, 0xA8)}};
    // Sizes and offsets are multiplied by the pot's scale, so a plant grows from its foot and
    // stays on the floor.
    for (const Pot& pot : pots) {
        MeshRenderer& plant = Model(scene, "Plant", pot.at);
        const float s = pot.scale;
        plant.Add(Shape::Cylinder, {0, 0.25f * s, 0}, {0.42f * s, 0.5f * s, 0.42f * s}, pot.pot);
        plant.Add(Shape::Cylinder, {0, 0.5f * s, 0}, {0.46f * s, 0.05f * s, 0.46f * s},
                  Color::Rgb(0xFF, 0xFF, 0xFF));
        const Vec3 leaves[] = {
            {0, 0.95f, 0}, {0.16f, 1.2f, 0.05f}, {-0.14f, 1.12f, -0.04f}, {0.02f, 1.42f, 0}};
        for (const Vec3& leaf : leaves) {
            // The topmost ball of leaves is smaller, giving the plant a tapered crown. At scale
            // 0.75 it measures 0.36 * 0.75 = 0.27 across, the others 0.36.
            const float r = (leaf.y > 1.3f ? 0.36f : 0.48f) * s;
            plant.Add(Shape::Sphere, leaf * s, {r, r * 1.15f, r}, pot.leaves);
        }
    }
}

void CharacterCustStage::Camera(Engine::Scene& scene, CharacterCustMgr& mgr) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.background = Color::Rgb(0xF6, 0xEE, 0xF8);
    auto& rig = object.AddComponent<CustCameraRig>();
    // A loose pose that only carries the numbers; the rig copies them, so it may go at the end of
    // this method.
    CustCameraPose start;
    start.lookAt = kTemplateRef.lookAt;
    start.orthographicSize = kTemplateRef.size;
    start.halfWidth = kTemplateRef.halfWidth;
    // No panels are known to the rig yet, so this frames the model in the whole screen. Later
    // updates take the shown panel into account.
    rig.SnapTo(start);
    mgr.cameraRig = Engine::RefTo(&rig);
}

void CharacterCustStage::References(Engine::Scene& scene, CharacterCustMgr& mgr) {
    Engine::GameObject& markers = scene.CreateObject("ModelReferences");
    // The marker's rotation holds the model's heading and its pose component holds the framing, so
    // one reference gives the controller both.
    auto marker = [&markers](const Viewpoint& v) {
        Engine::GameObject& object = markers.CreateChild(v.name);
        object.transform.localRotation = Quat::Yaw(v.yaw);
        auto& pose = object.AddComponent<CustCameraPose>();
        pose.lookAt = v.lookAt;
        pose.orthographicSize = v.size;
        pose.halfWidth = v.halfWidth;
        return object.GetRef();
    };
    mgr.templateRef = marker(kTemplateRef);
    mgr.createCharacterRef = marker(kBodyRef);
    mgr.createCharacterRefHair = marker(kHairRef);
    mgr.createCharacterRefFace = marker(kFaceRef);
    mgr.createCharacterRefWatch = marker(kWatchRef);
}

}  // namespace Korvani::CharacterCust
