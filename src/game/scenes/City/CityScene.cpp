/*
 * Assembles the town scene in code: the buildings and roads, the canvas, the camera and one
 * manager object that carries the game's managers as components. BuildCityScene creates each part,
 * then connects them by references, and the small helpers above it make the camera, the button and
 * the templates that are copied later. The clock is made before the managers that refer to it.
 * CityMgr is added early but stays unusable until its fields are filled, and its SetUp closes the
 * build.
 */
#include "City/CityScene.h"

#include "Camera/PanZoom.h"
#include "City/CityMgr.h"
#include "City/CityViewFit.h"
#include "City/TownBuilder.h"
#include "City/TownContent.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/AdditionalMenusMgr.h"
#include "General/FundamentalLevelsMgr.h"
#include "General/InteractionMgr.h"
#include "General/InteractionTemplates.h"
#include "General/JobsMgr.h"
#include "General/KVEventMgr.h"
#include "UI/ObjectiveWindowStep.h"
#include "UI/SceneCanvas.h"
#include "UI/UIPictures.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"
#include "engine/Camera.h"
#include "engine/SoundService.h"
#include "engine/WorldLabel.h"
#include "engine/ui/Image.h"

namespace Korvani::City {

namespace {

// Carries the two camera components back to BuildCityScene, which needs references to both. It
// owns neither; they belong to the camera object in the scene.
struct CityCamera {
    CamerasAndControls::PanZoom& panZoom;
    CityViewFit& viewFit;
};

// The three-quarter view from above that follows the car or the player; the city places it.
CityCamera CreateCamera(Engine::Scene& scene, const TownSceneValues::CameraPose& pose) {
    Engine::GameObject& object = scene.CreateObject("Main Camera");
    auto& camera = object.AddComponent<Engine::Camera>();
    camera.background = pose.background;
    // The scene opens at the on-foot size, the same value the city gets below as onFootSize, so
    // the first view matches the one used when the player is out of the car.
    camera.orthographicSize = pose.onFootSize;
    object.transform.localRotation = Engine::Quat::Euler(pose.pitch, pose.yaw, 0);
    auto& panZoom = object.AddComponent<CamerasAndControls::PanZoom>();
    auto& fit = object.AddComponent<CityViewFit>();
    // The view fit works on the pan and zoom component, so that one has to be added first.
    fit.panZoom = Engine::RefTo(&panZoom);
    fit.zoomOutMin = pose.zoomOutMin;
    fit.zoomOutMax = pose.zoomOutMax;
    return {panZoom, fit};
}

// The template belongs to no scene. It is shared as const, so its users take copies and leave the
// original unchanged.
std::shared_ptr<const Engine::GameObject> FadeTemplate() {
    std::shared_ptr<Engine::GameObject> fade = UI::UIWidgets::Root("Fade", {1920, 1080});
    UI::UIWidgets::RectOf(*fade).Stretch();
    auto& image = fade->AddComponent<Engine::Image>();
    // Starts fully transparent, so a fresh copy hides nothing until its colour is changed.
    image.color = Engine::Color::Clear();
    image.raycastTarget = true;  // nothing behind the fade can be pressed
    return fade;
}

// The name over a street townsperson's head, at the template's own height.
std::shared_ptr<const Engine::GameObject> NameLabelTemplate() {
    auto label = std::make_shared<Engine::GameObject>("NPCName");
    // CreateNameLabel reads this height from the template and gives it to each label, so 2.35 is
    // the one place to change how high the names hang.
    label->transform.localPosition = {0, 2.35f, 0};
    auto& text = label->AddComponent<Engine::WorldLabel>();
    // No further shift is added, which leaves the transform alone to decide where the text stands.
    text.offset = {0, 0, 0};
    text.fontSize = 24;
    return label;
}

// Only makes and places the button. No action is attached here; the city receives a reference to
// it through goToPlaceButton.
Engine::Button& CreateGoToButton(Engine::GameObject& canvas) {
    Engine::Button& button =
        UI::UIWidgets::MakeButton(canvas, "GoToPlaceButton", "Go to", UI::ButtonKind::Primary);
    UI::UIWidgets::RectOf(button.gameObject()).Place({1, 1}, {-48, -48}, {320, 112}, {1, 1});
    return button;
}

}  // namespace

void BuildCityScene(Engine::Scene& scene, const TownContent& town) {
    // The town comes first because the roads, houses and shops it returns are handed to the city
    // further down.
    const TownObjects objects = TownBuilder::Build(scene, town);
    Engine::GameObject& canvas = UI::SceneCanvas::Create(scene);
    Engine::GameObject& managerObject = scene.CreateObject("City Mgr");
    UI::UIWindowsManager& windows = UI::SceneCanvas::CreateWindowsManager(scene, &managerObject);
    // Added before the values it needs exist. Its fields are filled after the other managers have
    // been made, so nothing should call on it before SetUp.
    auto& city = managerObject.AddComponent<CityMgr>();
    scene.ambientSound = Engine::Sounds::kAmbientCity;
    auto& goalWindows = managerObject.AddComponent<UI::ObjectiveWindowStep>();
    goalWindows.UIWindowsMan = Engine::RefTo(&windows);
    goalWindows.canvasGO = canvas.GetRef();

    const TownSceneValues& values = town.values;
    const CityCamera camera = CreateCamera(scene, values.camera);

    // Made ahead of the needs, the events, the jobs and the interactions, as each of them is given
    // a reference to it. CityMgr uses the same one for its FrozenTest, so the car and the walking
    // figure stop with this clock.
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
    // The kiss and beat templates are supplied here along with the references, so the panel opened
    // by a tap on a townsperson has them at hand.
    auto& interactions = managerObject.AddComponent<General::InteractionMgr>();
    interactions.UIWindowsMan = Engine::RefTo(&windows);
    interactions.canvasGO = canvas.GetRef();
    interactions.additionalAspectsMgr = Engine::RefTo(&clock);
    interactions.socialIcon = UI::UIPictures::kActionSocial;
    interactions.kissTemplate = General::InteractionTemplates::Kiss();
    interactions.beatTemplate = General::InteractionTemplates::Beat();

    // The road graph serves both the drives and the street: itineraries are sought in it, and the
    // townspeople are spread along its segments.
    city.nodes = objects.nodes;
    city.distanceCarFromMedian = values.distanceCarFromMedian;
    city.carSpeed = values.carSpeed;
    city.cam = Engine::RefTo(&camera.panZoom);
    city.playerHouse = objects.playerHouse;
    city.SimpleFood = objects.SimpleFood;
    city.ProductValue = objects.ProductValue;
    city.Enjoy = objects.Enjoy;
    city.BurgerEmpire = objects.BurgerEmpire;
    city.InRice = objects.InRice;
    city.OpenSalad = objects.OpenSalad;
    city.ClothesNation = objects.ClothesNation;
    city.BowlingClub = objects.BowlingClub;
    city.MoviesNow = objects.MoviesNow;
    city.Macroplay = objects.Macroplay;
    city.AutoMachine = objects.AutoMachine;
    // The order matters here: house i must belong to townsperson i of the catalogue, because the
    // menus find a house from a person and a person from a house by that index.
    city.NPCsHouses = objects.NPCsHouses;
    // Buildings in this list answer a tap with an information window and are never offered as a
    // destination by that tap.
    city.otherBuilding = objects.otherBuilding;
    city.UIWindowsMan = Engine::RefTo(&windows);
    city.goToPlaceButton = Engine::RefTo(&CreateGoToButton(canvas));
    city.canvasGO = canvas.GetRef();
    city.additionalAspects = Engine::RefTo(&clock);
    city.additionalMenusMgr = Engine::RefTo(&menus);
    city.eventMgr = Engine::RefTo(&events);
    city.jobsMgr = Engine::RefTo(&jobs);
    city.interactionMgr = Engine::RefTo(&interactions);
    city.transparentSprite = UI::UIPictures::kTransparent;
    // Measured from the middle of the road like distanceCarFromMedian, but used for placing the
    // townspeople, not the car.
    city.distSidewalkFromMedian = values.distSidewalkFromMedian;
    city.fadeImage = FadeTemplate();
    // Jobs and city share one template, so this line must follow the one that sets city.fadeImage.
    jobs.fadeImage = city.fadeImage;
    city.fundamentalLevelsMgr = Engine::RefTo(&needs);
    // Required as soon as anyone stands in the street: CreateNameLabel throws when the template is
    // missing.
    city.NPCName = NameLabelTemplate();
    city.viewFit = Engine::RefTo(&camera.viewFit);
    city.drivingSize = values.camera.drivingSize;
    city.onFootSize = values.camera.onFootSize;
    city.carModels = town.carModels;
    city.offsetCarCam = values.offsetCarCam;
    // Must stay last. A field assigned after this call would still be empty for whatever SetUp
    // reads.
    city.SetUp();
}

}  // namespace Korvani::City
