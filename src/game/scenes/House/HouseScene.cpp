#include "House/HouseScene.h"

#include "Camera/PanZoom.h"
#include "Camera/ViewFit.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/FundamentalLevelsMgr.h"
#include "General/MiniGameMgr.h"
#include "House/HouseContent.h"
#include "House/HouseManager.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "UI/ObjectiveWindowStep.h"
#include "UI/SceneCanvas.h"
#include "UI/UIPictures.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"
#include "engine/Camera.h"
#include "engine/MeshRenderer.h"
#include "engine/NavSurface.h"
#include "engine/SoundService.h"
#include "engine/ui/Image.h"

namespace Korvani::House {

namespace {

void CreateCamera(Engine::Scene& scene, const HouseSceneValues::CameraPose& pose,
                  HouseManager& manager) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.orthographicSize = pose.orthographicSize;
    camera.background = Engine::Color::Rgb(172, 208, 232);
    object.transform.localRotation = Engine::Quat::Euler(pose.pitch, pose.yaw, 0);
    const Engine::Vec3 target{pose.target.x, 0, pose.target.y};
    object.transform.localPosition = target - object.transform.Forward() * pose.distance;
    auto& panZoom = object.AddComponent<CamerasAndControls::PanZoom>();
    panZoom.zoomOutMin = pose.zoomOutMin;
    panZoom.zoomOutMax = pose.zoomOutMax;
    auto& fit = object.AddComponent<CamerasAndControls::ViewFit>();
    fit.baseSize = pose.orthographicSize;
    fit.baseZoomMax = pose.zoomOutMax;
    manager.cam = Engine::RefTo(&panZoom);
    manager.viewFit = Engine::RefTo(&fit);
}

// Grass around the house: seen, never walked on or tapped.
void CreateGround(Engine::Scene& scene, const HouseSceneValues& values) {
    Engine::GameObject& ground = scene.CreateObject("Ground");
    auto& mesh = ground.AddComponent<Engine::MeshRenderer>();
    Engine::MeshPart& grass =
        mesh.Add(Engine::Shape::Box, {-10, -0.16f, 0}, {160, 0.1f, 120}, values.groundColor);
    grass.pattern = Engine::Pattern::Grass;
    grass.color2 = values.groundColor2;
    grass.tiling = {40, 30};
    mesh.castShadow = false;
}

std::shared_ptr<const Engine::GameObject> FadeTemplate() {
    std::shared_ptr<Engine::GameObject> fade = UI::UIWidgets::Root("Fade", {1920, 1080});
    UI::UIWidgets::RectOf(*fade).Stretch();
    auto& image = fade->AddComponent<Engine::Image>();
    image.color = Engine::Color::Clear();
    image.raycastTarget = true;  // nothing behind the fade can be pressed
    return fade;
}

Engine::GameObject& CreateGetOutButton(Engine::GameObject& canvas) {
    Engine::Button& button =
        UI::UIWidgets::MakeButton(canvas, "GetOutButton", "Get out", UI::ButtonKind::Primary);
    UI::UIWidgets::RectOf(button.gameObject()).Place({1, 1}, {-48, -48}, {320, 112}, {1, 1});
    return button.gameObject();
}

}  // namespace

void BuildHouseScene(Engine::Scene& scene, const HouseContent& content) {
    scene.ambientSound = Engine::Sounds::kAmbientHouse;
    Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
    Engine::GameObject& managerObject = scene.CreateObject("House Manager");
    UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &managerObject);
    auto& manager = managerObject.AddComponent<HouseManager>();
    auto& goalWindows = managerObject.AddComponent<UI::ObjectiveWindowStep>();
    goalWindows.UIWindowsMan = Engine::RefTo(&windows);
    goalWindows.canvasGO = canvas.GetRef();

    CreateCamera(scene, content.values.camera, manager);
    CreateGround(scene, content.values);

    Engine::GameObject& houseObject = scene.CreateObject("House");
    auto& representer = houseObject.AddComponent<HouseRepresentation::HouseRepresenter>();
    representer.houseConfigurations = content.houseConfigurations;
    representer.articlePool = content.articlePool;
    representer.floorMatPool = content.floorMatPool;
    representer.grid = content.grid;
    auto& surface = houseObject.AddComponent<Engine::NavSurface>();

    auto& clock = managerObject.AddComponent<General::AdditionalAspectsMgr>();
    clock.UIWindowsMan = Engine::RefTo(&windows);
    clock.canvasGO = canvas.GetRef();
    auto& needs = managerObject.AddComponent<General::FundamentalLevelsMgr>();
    needs.UIWindowsMan = Engine::RefTo(&windows);
    needs.additionalAspectsMgr = Engine::RefTo(&clock);

    manager.houseRepresenter = Engine::RefTo(&representer);
    manager.UIWindowsMan = Engine::RefTo(&windows);
    manager.canvasGO = canvas.GetRef();
    manager.fundamentalLevelsMgr = Engine::RefTo(&needs);
    manager.additionalAspects = Engine::RefTo(&clock);
    manager.playerInstPoint = content.values.playerInstPoint;
    manager.NPCsInstPoints = content.values.NPCsInstPoints;
    manager.agentValues = content.values.agent;
    manager.getOutButton = CreateGetOutButton(canvas).GetRef();
    manager.fadeImage = FadeTemplate();
    manager.navMeshSurface = Engine::RefTo(&surface);
    manager.sitIcon = UI::UIPictures::kActionSit;
    manager.tvIcon = UI::UIPictures::kActionTv;
    manager.bathIcon = UI::UIPictures::kActionBath;
    manager.toiletIcon = UI::UIPictures::kActionToilet;
    manager.bookIcon = UI::UIPictures::kActionRead;
    manager.fridgeIcon = UI::UIPictures::kActionFridge;
    manager.stoveIcon = UI::UIPictures::kActionStove;
    manager.computerIcon = UI::UIPictures::kActionComputer;
    manager.miniGameTemplate = General::MiniGameMgr::MakeTemplate();
    manager.toiletPixelation = content.toiletPixelation;
    manager.readingTemplate = content.readingTemplate;
    manager.maleBookRaise = content.values.maleBookRaise;
    manager.SetUp();
}

}  // namespace Korvani::House
