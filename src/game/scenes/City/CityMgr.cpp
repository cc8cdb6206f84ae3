/*
 * Builds the town scene around the player and keeps its input, camera and illness in step. SetUp
 * runs in a fixed order: the managers get their callbacks, then the player and car are created,
 * placed beside the nearest road and shown on foot, and last the other figures, the buildings'
 * behaviours and the menu button are added. Taps depend on two shared flags, one for driving and
 * one for talking. Illness freezes the clock, charges the player and hands over to the house scene
 * through GameData and SceneParams.
 */
#include "City/CityMgr.h"

#include <array>
#include <limits>
#include <stdexcept>

#include "Camera/PanZoom.h"
#include "City/BuildingBehaviour.h"
#include "City/CarWheels.h"
#include "City/CityViewFit.h"
#include "City/Sidewalk.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/AdditionalMenusMgr.h"
#include "General/FundamentalLevelsMgr.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GeneralUtils.h"
#include "General/InteractionMgr.h"
#include "General/JobsMgr.h"
#include "General/KVEventMgr.h"
#include "General/SceneParams.h"
#include "General/ScreenFade.h"
#include "UI/ActionsListUI.h"
#include "UI/SequenceEndingWindow.h"
#include "UI/UIWindow.h"
#include "UI/UIWindowsManager.h"
#include "engine/BoxCollider.h"
#include "engine/Runtime.h"

namespace Korvani::City {

namespace {

using General::GameData;
using General::SceneParams;

// The illness window's text spells out this sum by itself, so a new cost has to be written in both
// places.
constexpr std::int32_t kIllnessCost = 300;

// Pointers to members let Named(i) reach a field by its number. The order has to follow
// kNamedBuildings entry by entry; the assertion below compares only the sizes.
constexpr std::array<Engine::ObjectRef CityMgr::*, 11> kNamedFields{
    &CityMgr::SimpleFood, &CityMgr::ProductValue, &CityMgr::Enjoy,         &CityMgr::BurgerEmpire,
    &CityMgr::InRice,     &CityMgr::OpenSalad,    &CityMgr::ClothesNation, &CityMgr::BowlingClub,
    &CityMgr::MoviesNow,  &CityMgr::Macroplay,    &CityMgr::AutoMachine};
static_assert(kNamedFields.size() == kNamedBuildings.size(), "one field per building with a use");

Engine::Quat RandomHeading() {
    return Engine::Quat::Yaw(static_cast<float>(Engine::Runtime::Instance().random.Range(0, 359)));
}

}  // namespace

Engine::ObjectRef& CityMgr::Named(std::size_t i) {
    return this->*kNamedFields.at(i);
}

const Engine::ObjectRef& CityMgr::Named(std::size_t i) const {
    return this->*kNamedFields.at(i);
}

Engine::Vec2 CityMgr::GroundPosition(const Engine::GameObject& object) {
    const Engine::Vec3 p = object.transform.Position();
    return {p.x, p.z};
}

// A ground point's y is the world's z, while the object's height stays as it was: a car at (3, 1,
// 7) put at {10, 20} stands at (10, 1, 20).
void CityMgr::PlaceOnGround(Engine::GameObject& object, Engine::Vec2 at) {
    const Engine::Vec3 p = object.transform.Position();
    object.transform.SetPosition({at.x, p.y, at.y});
}

// --- set-up ---------------------------------------------------------------------------------

void CityMgr::SetUp() {
    additionalMenusMgr->Initialize();
    InitializeEvents();
    additionalAspects->Initialize();
    jobsMgr->Initialize();
    // The callbacks hold a Ref and look the city up at each call, so one that finds no city does
    // nothing.
    const Engine::Ref<CityMgr> self = Self();
    fundamentalLevelsMgr->Initialize(
        [self] {
            if (CityMgr* city = self.Get())
                city->PlayerDeath();
        },
        Canvas());
    actionQueue.UIWindowsMan = UIWindowsMan;
    actionQueue.canvasGO = canvasGO;
    // The list is created here because InitializeInteractions below hands the same reference on.
    actionQueue.actionsListUI = Engine::RefTo(&UIWindowsMan->CreateActionsListUI(Canvas()));

    // The player's figure has to exist before InitializeInteractions, which passes its reference
    // to the interaction controller.
    CreatePlayer();
    InitializeInteractions();
    if (!GameData::currentCar)
        throw std::logic_error("the city needs the player's car");
    CreateCar(*GameData::currentCar);

    const Engine::Vec2 building = SceneParams::city.currentBuildingPos;
    // PlacePlayerInFrontOf reads this segment to find the sidewalk, so it is chosen first.
    playerPosSegment = RoadNetwork::GetNearestRoadSegment(nodes, building);
    PlacePlayerInFrontOf(building);
    // The car shares the player's ground point but keeps its own height; ShowOnFoot then hides it.
    PlaceOnGround(*playerCar, GroundPosition(*playerCharacter));
    ShowOnFoot();

    CreateGuestFigures();
    PlaceNPCsAroundPlayer();
    CreateStreetTownspeople();
    AddBuildingBehaviours();
    WireGoToButton();
}

// The end of an event (done, failed or run out of time) closes the building window it was
// being played in.
void CityMgr::InitializeEvents() {
    const Engine::Ref<CityMgr> self = Self();
    eventMgr->Initialize([self] {
        if (CityMgr* city = self.Get())
            city->CloseBuildingWindow();
    });
}

// Talking in the street goes through this scene's action queue and walk. Where the house blocks
// its floor while the player walks up to a townsperson and talks, the town lets nothing start a
// drive.
void CityMgr::InitializeInteractions() {
    General::InteractionMgr& interactions = *interactionMgr;
    const Engine::Ref<CityMgr> self = Self();
    interactions.addNewAction = [self](Action action, const std::string& name,
                                       const std::string& icon) {
        if (CityMgr* city = self.Get())
            city->AddNewAction(std::move(action), name, icon);
    };
    interactions.movePlayerToPoint = [self](Engine::Vec2 point, Action endAction) {
        if (CityMgr* city = self.Get())
            city->StartMovePlayerToPoint(point, std::move(endAction));
    };
    interactions.setFloorsClickable = [self](bool clickable) {
        if (CityMgr* city = self.Get())
            city->SetDrivesAllowed(clickable);
    };
    interactions.actionEnded = [self] {
        if (CityMgr* city = self.Get())
            city->ActionEnded();
    };
    interactions.playerGO = playerCharacter;
    interactions.actionsListUI = actionQueue.actionsListUI;
}

void CityMgr::CreatePlayer() {
    Engine::GameObject& player = General::GeneralUtils::CreateCharacter();
    player.name = "Player";
    // The player's own figure takes no taps: it stands in front of the building he is at, and a
    // tap on that building must reach it.
    std::vector<Engine::BoxCollider*> colliders;
    player.GetComponentsInChildren(colliders);
    for (Engine::BoxCollider* collider : colliders)
        collider->enabled = false;
    playerCharacter = player.GetRef();
}

void CityMgr::CreateCar(const General::Car& car) {
    // A key with an empty pointer counts as missing too, so a car without a model ends the set-up
    // or the purchase with an exception.
    const auto model = carModels.find(car.prefab);
    if (model == carModels.end() || !model->second)
        throw std::logic_error("the town has no model of the car \"" + car.prefab + "\"");
    Engine::GameObject& object = Engine::Instantiate(*model->second, *gameObject().GetScene());
    object.name = "playerCar";
    object.AddComponent<CarWheels>();
    playerCar = object.GetRef();
}

// Takes the sidewalk point from both ends of playerPosSegment, which must already be the road by
// this building. The figure stands at height 0.
void CityMgr::PlacePlayerInFrontOf(Engine::Vec2 building) {
    const Engine::Vec2 at =
        Sidewalk::InFrontOf(building, playerPosSegment.node1->ToVector2(),
                            playerPosSegment.node2->ToVector2(), distSidewalkFromMedian);
    Engine::GameObject& player = *playerCharacter;
    player.transform.SetPosition({at.x, 0, at.y});
    player.transform.SetRotation(RandomHeading());
}

void CityMgr::AddBuildingBehaviours() {
    // Empty references are passed over. The component also marks the object as a building:
    // ArrivedToDestination takes a destination without it for a townsperson.
    const auto add = [this](const Engine::ObjectRef& building) {
        if (Engine::GameObject* object = building.Get())
            object->AddComponent<BuildingBehaviour>().cityMgr = Self();
    };
    for (std::size_t i = 0; i < kNamedFields.size(); ++i)
        add(Named(i));
    for (const Engine::ObjectRef& house : NPCsHouses)
        add(house);
    for (const Engine::ObjectRef& other : otherBuilding)
        add(other);
    add(playerHouse);
}

void CityMgr::WireGoToButton() {
    const Engine::Ref<CityMgr> self = Self();
    goToPlaceButton->AddClickHandler([self] {
        if (CityMgr* city = self.Get())
            city->ShowGoToMenu();
    });
}

// --- on foot and driving --------------------------------------------------------------------

void CityMgr::SetInputLocked(bool locked) {
    // The lock and the talk each close the buildings on their own: unlocking during a talk leaves
    // them and the button off, while townspeople and the camera follow the lock alone.
    canClickOnBuildings = !locked && !talking_;
    canClickOnNPCs = !locked;
    if (CamerasAndControls::PanZoom* panZoom = cam.Get()) {
        if (locked)
            panZoom->DisableMovements();
        else
            panZoom->EnableMovements();
    }
    if (Engine::Button* button = goToPlaceButton.Get())
        button->interactable = !locked && !talking_;
}

// The walk up to a townsperson and the talk would go on from wherever a drive ended, across the
// town: while they last, buildings, the "Go to" button and distant townspeople take no taps.
void CityMgr::SetDrivesAllowed(bool allowed) {
    // The counterpart of SetInputLocked: the talk is remembered here, and ending it during a drive
    // keeps buildings and button off until the lock is lifted.
    talking_ = !allowed;
    canClickOnBuildings = allowed && !driving_;
    if (Engine::Button* button = goToPlaceButton.Get())
        button->interactable = allowed && !driving_;
}

void CityMgr::ShowOnFoot() {
    playerCar->SetActive(false);
    FollowWithCamera(GroundPosition(*playerCharacter));
    SetCameraSize(onFootSize);
    SetInputLocked(false);
}

void CityMgr::FollowWithCamera(Engine::Vec2 target) {
    if (CamerasAndControls::PanZoom* panZoom = cam.Get())
        panZoom->gameObject().transform.SetPosition(Engine::Vec3{target.x, 0, target.y} +
                                                    offsetCarCam);
}

void CityMgr::SetCameraSize(float size) {
    if (CityViewFit* fit = viewFit.Get())
        fit->SetViewSize(size);
}

void CityMgr::SetGuestsShown(bool shown) {
    for (const Engine::ObjectRef& guest : guests) {
        if (Engine::GameObject* figure = guest.Get())
            figure->SetActive(shown);
    }
}

// Without a runtime the fixed kVirtualFrame stands in, so callers still get a frame length.
double CityMgr::FrameSeconds() const {
    const Engine::Runtime* runtime = GetRuntime();
    return runtime ? runtime->time.deltaTime : Engine::Time::kVirtualFrame;
}

// --- illness --------------------------------------------------------------------------------

void CityMgr::PlayerDeath() {
    StartRoutine(PlayerDeathRoutine());
}

Engine::Routine CityMgr::PlayerDeathRoutine() {
    // The frozen clock also halts a drive where it is; the house loads before it would go on.
    additionalAspects->timeFrozen = true;
    Engine::GameObject& fade =
        General::ScreenFade::Create(*fadeImage, Canvas(), Engine::Color{1, 0, 0, 1});
    // The routine is suspended until the fade has run, so the window appears only after the red
    // screen.
    co_await General::ScreenFade::Run(fade.GetRef());
    const Engine::Ref<CityMgr> self = Self();
    // The red screen and the frozen clock end only here, so "Ok" and the close button both lead
    // home.
    UI::SequenceEndingWindow::CreateOkStyle(
        *UIWindowsMan, Canvas(),
        "You fell ill because one of your bars has emptied. Cost of treatment: $300.", "Ok",
        [self] {
            if (CityMgr* city = self.Get())
                city->RecoverFromIllness();
        });
}

// Writes the state to carry over before the load: default levels, the reduced money, no riding
// guests and the player's own house as the current building.
void CityMgr::RecoverFromIllness() {
    SceneParams::allScenes.sleptOrWorkedOrDied = true;
    GameData::fundamentalLevels = General::FundamentalLevels{};
    // The money may become negative; it only stops at the smallest amount it can hold.
    const std::int32_t floor = std::numeric_limits<std::int32_t>::min() + kIllnessCost;
    GameData::money = GameData::money < floor ? std::numeric_limits<std::int32_t>::min()
                                              : GameData::money - kIllnessCost;
    SceneParams::city.guests.clear();
    SceneParams::city.currentBuildingPos = GroundPosition(*playerHouse);
    // -1 means the player's own house, as in EnterHouse; townspeople's houses count from 0.
    SceneParams::house.idHouse = -1;
    Engine::Runtime::Instance().scenes.LoadScene("House");
}

void CityMgr::CloseWindow(const Engine::ObjectRef& window) {
    Engine::GameObject* root = window.Get();
    UI::UIWindow* w = root ? root->GetComponent<UI::UIWindow>() : nullptr;
    // A window already closed is left alone, so closing twice does not press the button again.
    if (w == nullptr || w->IsClosed())
        return;
    // Pressing the button runs whatever handlers it carries; Close() is for windows that have no
    // button.
    if (Engine::Button* close = w->CloseButton())
        close->Click();
    else
        w->Close();
}

// Throws instead of returning nothing, so callers use the reference without a check.
const General::GameParamsContainer& CityMgr::Catalogue() {
    if (!General::GameParams::gameParams)
        throw std::logic_error("the city needs the published catalogue");
    return *General::GameParams::gameParams;
}

Engine::GameObject& CityMgr::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the city has no canvas");
    return *canvas;
}

}  // namespace Korvani::City
