/*
 * Assembles the house building scene from the loaded content: canvas, controller, camera, ground,
 * house and menus, in an order where each object exists before another one refers to it. The
 * controller and the house representer receive the same article pool, floor materials and grid, so
 * both work from one catalogue. The camera's pan and zoom component is shared by the controller
 * and the screen layout. HBManager::SetUp runs last, once every reference it was given is in
 * place.
 */
#include "HouseBuilding/HBScene.h"

#include "Camera/PanZoom.h"
#include "House/HouseContent.h"
#include "House/HouseGround.h"
#include "HouseBuilding/ConfigurationTopView.h"
#include "HouseBuilding/HBManager.h"
#include "HouseBuilding/HBPanels.h"
#include "HouseBuilding/HBScreenLayout.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "UI/ObjectiveWindowStep.h"
#include "UI/SceneCanvas.h"
#include "UI/UIPictures.h"
#include "UI/UIWindowsManager.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"

namespace Korvani::HouseBuilding {

namespace {

// Free cells green, cells another article takes amber, cells off the floor red: the player sees
// where an article would stand over others or outside the walls, which is allowed.
constexpr Engine::Color kFreeCells = Engine::Color::Rgb(0x3C, 0xC8, 0x64, 0x90);
constexpr Engine::Color kTakenCells = Engine::Color::Rgb(0xFF, 0xA8, 0x10, 0xA0);
constexpr Engine::Color kOffFloorCells = Engine::Color::Rgb(0xF0, 0x40, 0x40, 0xA0);
constexpr float kGridLineAlpha = 0.35f;

// Besides building the camera, this stores its PanZoom in manager.cam, which the scene builder
// later copies into the screen layout.
Engine::Camera& CreateCamera(Engine::Scene& scene, const House::HouseSceneValues::CameraPose& pose,
                             HBManager& manager) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.orthographicSize = pose.orthographicSize;
    camera.background = Engine::Color::Rgb(172, 208, 232);
    object.transform.localRotation = Engine::Quat::Euler(pose.pitch, pose.yaw, 0);
    // The pose's target is a point on the floor plane, so its y becomes the world's z and the
    // height is 0.
    const Engine::Vec3 target{pose.target.x, 0, pose.target.y};
    // The camera backs away from the target along its own view direction, so the rotation has to
    // be set first. With a target of (5, 0, 5), a forward of (0, -1, 0) and a distance of 20 it
    // stands at (5, 20, 5).
    object.transform.localPosition = target - object.transform.Forward() * pose.distance;
    auto& panZoom = object.AddComponent<CamerasAndControls::PanZoom>();
    panZoom.zoomOutMin = pose.zoomOutMin;
    // This is a starting value: in portrait HBScreenLayout raises it when fitting the whole house
    // needs a wider view.
    panZoom.zoomOutMax = pose.zoomOutMax;
    manager.cam = Engine::RefTo(&panZoom);
    return camera;
}

}  // namespace

void BuildHouseBuildingScene(Engine::Scene& scene, const House::HouseContent& content) {
    Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
    Engine::GameObject& managerObject = scene.CreateObject("House Building Manager");
    UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &managerObject);
    auto& manager = managerObject.AddComponent<HBManager>();
    auto& goalWindows = managerObject.AddComponent<UI::ObjectiveWindowStep>();
    goalWindows.UIWindowsMan = Engine::RefTo(&windows);
    goalWindows.canvasGO = canvas.GetRef();

    Engine::Camera& camera = CreateCamera(scene, content.values.camera, manager);
    House::HouseGround::Create(scene, content.values);

    Engine::GameObject& houseObject = scene.CreateObject("House");
    auto& representer = houseObject.AddComponent<HouseRepresentation::HouseRepresenter>();
    representer.houseConfigurations = content.houseConfigurations;
    representer.articlePool = content.articlePool;
    representer.floorMatPool = content.floorMatPool;
    representer.grid = content.grid;

    auto& layout = canvas.AddComponent<HBScreenLayout>();
    layout.camera = Engine::RefTo(&camera);
    // manager.cam is filled by CreateCamera, so this copy has to come after that call.
    layout.panZoom = manager.cam;
    layout.house = houseObject.GetRef();
    HBPanels::Build(canvas, manager, layout);

    // The controller has its own grid value, so fading the lines below leaves the representer's
    // grid with the content's line material.
    manager.grid = content.grid;
    // The grid runs far over the grass: drawn half see-through it guides without hiding.
    manager.grid.lineMat = content.grid.lineMat.WithAlpha(kGridLineAlpha);
    manager.articlePool = content.articlePool;
    manager.floorMatPool = content.floorMatPool;
    manager.houseRepresenter = Engine::RefTo(&representer);
    manager.UIWindowsMan = Engine::RefTo(&windows);
    manager.canvasGO = canvas.GetRef();
    manager.transparent = UI::UIPictures::kTransparent;
    manager.placementPlaneMat = kFreeCells;
    manager.placementPlaneTakenMat = kTakenCells;
    manager.placementPlaneOffFloorMat = kOffFloorCells;
    // Picture ids count configurations from 1 while the list counts from 0: with three
    // configurations, entries 0, 1 and 2 hold the ids for 1, 2 and 3.
    for (std::size_t c = 1; c <= content.houseConfigurations.size(); ++c) {
        manager.improvementThumbnails.push_back(
            ConfigurationTopView::PictureId(static_cast<std::int32_t>(c)));
    }
    manager.SetUp();
}

}  // namespace Korvani::HouseBuilding
