/*
 * Assembles the house scene in code: the canvas and the windows manager first, then the camera,
 * the ground, the house object and the game managers, which are wired to each other by references.
 * The helpers in the anonymous namespace make one object, template or panel at a time, and
 * BuildHouseScene hands the results to one HouseManager. The game managers sit as components on
 * the same "House Manager" object and mostly share the windows manager, the canvas and the clock.
 * The order matters at the end: HouseManager::SetUp runs last, when the references and values
 * assigned here are in place.
 */
#include "House/HouseScene.h"

#include "Camera/PanZoom.h"
#include "Camera/ViewFit.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/AdditionalMenusMgr.h"
#include "General/FundamentalLevelsMgr.h"
#include "General/InteractionMgr.h"
#include "General/InteractionTemplates.h"
#include "General/JobsMgr.h"
#include "General/KVEventMgr.h"
#include "General/MiniGameMgr.h"
#include "House/HouseContent.h"
#include "House/HouseGround.h"
#include "House/HouseManager.h"
#include "House/HouseManagerHost.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "UI/FridgePanel.h"
#include "UI/KitchenTemplates.h"
#include "UI/ObjectiveWindowStep.h"
#include "UI/SceneCanvas.h"
#include "UI/StovePanel.h"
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

// Besides making the camera, this fills the manager's cam and viewFit, so the HouseManager has to
// exist before the call.
void CreateCamera(Engine::Scene& scene, const HouseSceneValues::CameraPose& pose,
                  HouseManager& manager) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.orthographicSize = pose.orthographicSize;
    camera.background = Engine::Color::Rgb(172, 208, 232);
    object.transform.localRotation = Engine::Quat::Euler(pose.pitch, pose.yaw, 0);
    // The pose gives its target as a point on the ground plane, so the point's y becomes the world
    // z and the height is 0.
    const Engine::Vec3 target{pose.target.x, 0, pose.target.y};
    // The camera backs away from the target along its own line of sight, which keeps the target in
    // the middle of the view for any pitch and yaw. With a distance of 20 it stands 20 units
    // behind the target. Forward() depends on the rotation, so the rotation has to be set before
    // this line.
    object.transform.localPosition = target - object.transform.Forward() * pose.distance;
    auto& panZoom = object.AddComponent<CamerasAndControls::PanZoom>();
    panZoom.zoomOutMin = pose.zoomOutMin;
    panZoom.zoomOutMax = pose.zoomOutMax;
    auto& fit = object.AddComponent<CamerasAndControls::ViewFit>();
    // The fit and the pan start from the same pose values; if one were given another zoom limit,
    // the two components would disagree about the range.
    fit.baseSize = pose.orthographicSize;
    fit.baseZoomMax = pose.zoomOutMax;
    manager.cam = Engine::RefTo(&panZoom);
    manager.viewFit = Engine::RefTo(&fit);
}

// The fade starts fully transparent: an instance is invisible until its colour is changed, yet it
// already takes the presses.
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
    // The negative offsets pull the button 48 units inwards from the corner {1, 1} on both axes.
    UI::UIWidgets::RectOf(button.gameObject()).Place({1, 1}, {-48, -48}, {320, 112}, {1, 1});
    return button.gameObject();
}

// The kitchen's panel of kind Panel, made once and kept under `holder`, off the canvas, until the
// house shows it.
template <class Panel>
Panel& CreateKitchenPanel(const std::shared_ptr<const Engine::GameObject>& tpl,
                          Engine::GameObject& holder) {
    // The template's root itself has to carry the Panel component, because the lookup below goes
    // to the root and its result is used at once.
    Engine::GameObject& root = Engine::Instantiate(*tpl, &holder);
    auto* panel = root.GetComponent<Panel>();
    panel->Initialize();
    return *panel;
}

}  // namespace

void BuildHouseScene(Engine::Scene& scene, const HouseContent& content) {
    scene.ambientSound = Engine::Sounds::kAmbientHouse;
    Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
    Engine::GameObject& managerObject = scene.CreateObject("House Manager");
    // Made ahead of the game managers, since the assignments below hand them references to it.
    UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &managerObject);
    auto& manager = managerObject.AddComponent<HouseManager>();
    auto& goalWindows = managerObject.AddComponent<UI::ObjectiveWindowStep>();
    goalWindows.UIWindowsMan = Engine::RefTo(&windows);
    goalWindows.canvasGO = canvas.GetRef();

    // This sets only the manager's camera references; the others follow further down, once their
    // components exist.
    CreateCamera(scene, content.values.camera, manager);
    HouseGround::Create(scene, content.values);

    Engine::GameObject& houseObject = scene.CreateObject("House");
    auto& representer = houseObject.AddComponent<HouseRepresentation::HouseRepresenter>();
    // The representer is only given its sources here; these assignments do not create the house
    // yet.
    representer.houseConfigurations = content.houseConfigurations;
    representer.articlePool = content.articlePool;
    representer.floorMatPool = content.floorMatPool;
    representer.grid = content.grid;
    auto& surface = houseObject.AddComponent<Engine::NavSurface>();

    // The clock comes before the needs, events, jobs and interactions, because each of those is
    // given a reference to it.
    auto& clock = managerObject.AddComponent<General::AdditionalAspectsMgr>();
    clock.UIWindowsMan = Engine::RefTo(&windows);
    clock.canvasGO = canvas.GetRef();
    auto& needs = managerObject.AddComponent<General::FundamentalLevelsMgr>();
    needs.UIWindowsMan = Engine::RefTo(&windows);
    needs.additionalAspectsMgr = Engine::RefTo(&clock);
    auto& menus = managerObject.AddComponent<General::AdditionalMenusMgr>();
    menus.UIWindowsMan = Engine::RefTo(&windows);
    menus.canvasGO = canvas.GetRef();
    menus.transparentSprite = UI::UIPictures::kTransparent;
    auto& events = managerObject.AddComponent<General::KVEventMgr>();
    events.UIWindowsMan = Engine::RefTo(&windows);
    events.canvasGO = canvas.GetRef();
    events.additionalAspectsMgr = Engine::RefTo(&clock);
    auto& jobs = managerObject.AddComponent<General::JobsMgr>();
    jobs.UIWindowsMan = Engine::RefTo(&windows);
    jobs.canvasGO = canvas.GetRef();
    jobs.additionalAspectsMgr = Engine::RefTo(&clock);
    managerObject.AddComponent<HouseManagerHost>().houseManager = Engine::RefTo(&manager);

    auto& interactions = managerObject.AddComponent<General::InteractionMgr>();
    interactions.UIWindowsMan = Engine::RefTo(&windows);
    interactions.canvasGO = canvas.GetRef();
    interactions.additionalAspectsMgr = Engine::RefTo(&clock);
    interactions.socialIcon = UI::UIPictures::kActionSocial;
    interactions.kissTemplate = General::InteractionTemplates::Kiss();
    interactions.beatTemplate = General::InteractionTemplates::Beat();

    // The HouseManager is wired after the other components so that there is something to refer to.
    // A manager added to the scene later needs its reference set in this block too, before SetUp.
    manager.houseRepresenter = Engine::RefTo(&representer);
    manager.UIWindowsMan = Engine::RefTo(&windows);
    manager.canvasGO = canvas.GetRef();
    manager.fundamentalLevelsMgr = Engine::RefTo(&needs);
    manager.additionalAspects = Engine::RefTo(&clock);
    manager.additionalMenusMgr = Engine::RefTo(&menus);
    manager.eventMgr = Engine::RefTo(&events);
    manager.jobsMgr = Engine::RefTo(&jobs);
    manager.interactionMgr = Engine::RefTo(&interactions);
    manager.playerInstPoint = content.values.playerInstPoint;
    manager.NPCsInstPoints = content.values.NPCsInstPoints;
    manager.agentValues = content.values.agent;
    manager.getOutButton = CreateGetOutButton(canvas).GetRef();
    manager.fadeImage = FadeTemplate();
    // Both managers use the same fade template. This line has to follow the one that fills
    // manager.fadeImage, or the jobs would receive an empty pointer.
    jobs.fadeImage = manager.fadeImage;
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
    Engine::GameObject& kitchen = scene.CreateObject("Kitchen panels");
    // The holder is switched off before the panels are created under it, so they do not appear on
    // screen while the scene is being built.
    kitchen.SetActive(false);
    manager.kitchenPanels = kitchen.GetRef();
    manager.fridgePanel = Engine::RefTo(
        &CreateKitchenPanel<UI::FridgePanel>(UI::KitchenTemplates::FridgeTemplate(), kitchen));
    manager.stovePanel = Engine::RefTo(
        &CreateKitchenPanel<UI::StovePanel>(UI::KitchenTemplates::StoveTemplate(), kitchen));
    manager.transparent = UI::UIPictures::kTransparent;
    // A field assigned after this call would come too late for anything SetUp reads from it.
    manager.SetUp();
}

}  // namespace Korvani::House
