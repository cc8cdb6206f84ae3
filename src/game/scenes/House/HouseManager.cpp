/*
 * Sets up a house and carries the player through it until he leaves or falls ill. SetUp builds the
 * rooms from the layout that ChooseLayout picks, gives the articles their behaviours, makes the
 * walkable surface and then puts people on it, in that order because later steps use what earlier
 * ones made. Actions move the player through the walking and timing routines, while the canClick
 * flags say what may be tapped. SceneParams::house.idHouse tells whose house it is, and with that
 * whether the layout is stored when the player goes out or recovers from an illness.
 */
#include "House/HouseManager.h"

#include <cmath>
#include <limits>

#include "Camera/PanZoom.h"
#include "Camera/ViewFit.h"
#include "City/NPCBehaviour.h"
#include "General/AdditionalAspectsMgr.h"
#include "General/AdditionalMenusMgr.h"
#include "General/CountTimeForAction.h"
#include "General/FridgeBehaviour.h"
#include "General/FundamentalLevelsMgr.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/InteractionMgr.h"
#include "General/JobsMgr.h"
#include "General/KVEvent.h"
#include "General/KVEventMgr.h"
#include "General/SaveFormatError.h"
#include "General/SceneParams.h"
#include "General/ScreenFade.h"
#include "General/StoveBehaviour.h"
#include "House/FloorBehaviour.h"
#include "House/HouseArticleBehaviour.h"
#include "House/HouseWalkableSurface.h"
#include "House/ReservableArticleBehaviour.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseLayout.h"
#include "HouseRepresentation/HouseLayoutError.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "UI/ActionsListUI.h"
#include "UI/FundamentalLevelsUI.h"
#include "UI/SequenceEndingWindow.h"
#include "UI/UIWindowsManager.h"
#include "engine/Animator.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/NavAgent.h"
#include "engine/NavSurface.h"
#include "engine/Runtime.h"
#include "engine/ui/Image.h"

namespace Korvani::House {

namespace {

using General::GameData;
using General::SceneParams;
using HouseRepresentation::HouseArticleKinds;
using HouseRepresentation::HouseLayoutError;

// The text in PlayerDeathRoutine names this amount too, so the two must change together.
constexpr std::int32_t kIllnessCost = 300;
constexpr float kViewMargin = 1.06f;  // a little ground on either side of the house
constexpr float kArrivalSlack = 0.01f;

// Keeps empty pieces and returns at least one: "1;;3" gives "1", "" and "3", and an empty text
// gives a single empty piece.
std::vector<std::string> SplitText(const std::string& text, char separator) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = text.find(separator, start);
        if (at == std::string::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, at - start));
        start = at + 1;
    }
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------

std::string HouseManager::ChooseLayout() const {
    // An idHouse of -1 stands for the player's own house, whose layout comes from the loaded game.
    // Other values are a townsperson's index into the plan, counted from 0: with "2;1;3",
    // townsperson 1 has the entry "1" and so the first catalogue house.
    const std::int32_t idHouse = SceneParams::house.idHouse;
    if (idHouse == -1) {
        return GameData::playerHouse;
    }
    const auto& catalogue = *General::GameParams::gameParams;
    const std::vector<std::string> plan =
        SplitText(Engine::Runtime::Instance().Store().GetString("NPCsHouses"), ';');
    // The sign is tested before the cast, because a negative number turned into size_t would
    // become a huge index.
    if (idHouse < 0 || static_cast<std::size_t>(idHouse) >= plan.size()) {
        throw General::SaveFormatError(
            "NPCsHouses", "there is no house of townsperson " + std::to_string(idHouse));
    }
    const std::string& entry = plan[static_cast<std::size_t>(idHouse)];
    if (entry == "1")
        return catalogue.GetNPCHouse1();
    if (entry == "2")
        return catalogue.GetNPCHouse2();
    // Every entry other than "1" and "2" ends here, not just "3".
    return catalogue.GetNPCHouse3();
}

// The steps depend on one another: the actions list and the player must exist before the
// interactions receive them, the articles before they get behaviours, and the surface before the
// player's walker. Moving a step up would hand it an empty reference or a house not yet built.
void HouseManager::SetUp() {
    additionalMenusMgr->Initialize();
    additionalAspects->Initialize();
    jobsMgr->Initialize();

    screenUI = UIWindowsMan->CreateUIScreen(Canvas()).GetRef();
    screenUI->SetActive(false);
    actionQueue.UIWindowsMan = UIWindowsMan;
    actionQueue.canvasGO = canvasGO;
    actionQueue.actionsListUI = Engine::RefTo(&UIWindowsMan->CreateActionsListUI(Canvas()));

    // The callbacks below hold a checked reference, so one that runs after this controller has
    // gone does nothing.
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    fundamentalLevelsMgr->Initialize(
        [self] {
            if (HouseManager* manager = self.Get())
                manager->PlayerDeath();
        },
        Canvas());

    // Stored food is checked against the catalogue here, before SetUpArticles lets a fridge or
    // stove read its details. Only the player's own layout belongs to the key "PlayerHouse", so
    // only then is the error given that name; one from a catalogue layout goes on as it is.
    try {
        houseRepresenter->CreateHouse(ChooseLayout());
        const auto& articles = houseRepresenter->houseArticles;
        for (std::size_t i = 0; i < articles.size(); ++i) {
            HouseRepresentation::HouseLayout::CheckStoredFood(
                articles[i]->id, articles[i]->details, i,
                General::GameParams::gameParams->foodArticles.size());
        }
    } catch (const HouseLayoutError& e) {
        if (IsPlayersOwnHouse())
            throw e.InKey("PlayerHouse");
        throw;
    }
    SetUpArticles();
    SetUpKitchenPanels();
    BuildWalkableSurface();
    FitViewToHouse();

    if (Engine::GameObject* button = getOutButton.Get()) {
        if (auto* b = button->GetComponent<Engine::Button>()) {
            b->AddClickHandler([self] {
                if (HouseManager* manager = self.Get())
                    manager->GetOutButtonPressed();
            });
        }
    }
    if (cam)
        cam->EnableMovements();
    CreatePlayer();
    InitializeInteractions();
    if (!IsPlayersOwnHouse())
        CreateHost();

    eventMgr->Initialize([self] {
        if (HouseManager* manager = self.Get())
            manager->DestroyGuests();
    });
    // A home party whose first step ("Go home") is still running is done with it here.
    const auto& event = SceneParams::allScenes.occuringEvent;
    // The step is closed only in the player's own house, since being in someone else's is not
    // going home.
    if (event && event->evt->IsHomeParty() && event->step == 1 && IsPlayersOwnHouse()) {
        eventMgr->EventStepSuccessful();
        StartInstantiatingGuests();
    }
}

// The id decides which behaviours an article gets. Fridge and stove exclude each other, while the
// queue is tested separately, so one article could get both a stove's behaviour and a queue.
void HouseManager::SetUpArticles() {
    for (const HouseArticlePtr& article : houseRepresenter->houseArticles) {
        Engine::GameObject& object = *article->gameObject;
        auto& behaviour = object.AddComponent<HouseArticleBehaviour>();
        behaviour.houseArticle = article;
        behaviour.houseManager = Engine::RefTo(this);
        const auto& food = General::GameParams::gameParams->foodArticles;
        if (HouseArticleKinds::IsArticleFridge(article->id)) {
            object.AddComponent<General::FridgeBehaviour>().ReadDetails(article->details, food);
        } else if (HouseArticleKinds::IsArticleStove(article->id)) {
            auto& stove = object.AddComponent<General::StoveBehaviour>();
            stove.ReadDetails(article->details, food);
            stove.additionalAspectsMgr = additionalAspects;
        }
        if (HouseArticleKinds::IsReservableArticle(article->id)) {
            object.AddComponent<ReservableArticleBehaviour>().Initialize();
        }
    }
}

// Measures the house as the camera sees it: the box's ground corners are projected on the camera's
// right direction, and the span between the outermost ones is widened by the margin. With x from
// -5 to 5, z from -4 to 4 and right at (0.707, 0, -0.707), the corners reach from -6.36 to 6.36,
// so fitWidth is about 12.73 * 1.06 = 13.49.
void HouseManager::FitViewToHouse() {
    CamerasAndControls::ViewFit* fit = viewFit.Get();
    Engine::GameObject* shell = houseRepresenter->floorsAndWalls.Get();
    if (fit == nullptr || shell == nullptr)
        return;
    const Engine::Vec3 right = fit->gameObject().transform.Right();
    const Engine::Bounds box = Engine::RenderedBounds(*shell);
    // Both start far beyond the size of a house, so that the first corner replaces them.
    float low = 1e30f, high = -1e30f;
    // All four corners are tried, since which two are outermost depends on how the camera is
    // turned.
    for (float x : {box.min.x, box.max.x}) {
        for (float z : {box.min.z, box.max.z}) {
            const float across = Engine::Dot(Engine::Vec3{x, 0, z}, right);
            low = std::min(low, across);
            high = std::max(high, across);
        }
    }
    fit->fitWidth = (high - low) * kViewMargin;
    fit->fitCentre = Engine::Vec3{box.Center().x, 0, box.Center().z};
}

void HouseManager::BuildWalkableSurface() {
    const std::size_t n = houseRepresenter->FloorCount();
    for (std::size_t i = 0; i < n; ++i) {
        houseRepresenter->FloorPiece(i).AddComponent<FloorBehaviour>().houseManager =
            Engine::RefTo(this);
    }
    std::string error;
    // The surface is built from the same agentValues that CreatePlayer gives the walker, so a
    // change to them reaches both. A failed build throws, as the set-up that follows counts on a
    // surface to walk on.
    if (!navMeshSurface->Build(HouseWalkableSurface::Input(*houseRepresenter, agentValues),
                               error)) {
        throw std::runtime_error("the house's walkable surface could not be built: " + error);
    }
}

// Runs after BuildWalkableSurface, so that Warp puts the walker on a finished surface. Until
// playerGO is set at the end, PlayerAgent and PlayerAnimator have no player to look at and return
// null.
void HouseManager::CreatePlayer() {
    Engine::GameObject& player = General::GeneralUtils::CreateCharacter();
    player.name = "Player";
    player.transform.SetPosition({playerInstPoint.x, 0, playerInstPoint.y});
    auto& agent = player.AddComponent<Engine::NavAgent>();
    agent.speed = agentValues.speed;
    agent.angularSpeed = agentValues.angularSpeed;
    agent.stoppingDistance = agentValues.stoppingDistance;
    agent.Warp({playerInstPoint.x, 0, playerInstPoint.y});
    playerGO = player.GetRef();
}

// Set-up step 14: the interactions reach this house's action queue, walk and floor.
void HouseManager::InitializeInteractions() {
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    // The callbacks are, in order: queue an action, walk the player and then run an end action,
    // allow or forbid floor taps, and report that an action has ended. The player and the actions
    // list are passed as they stand now, so both must be set already.
    interactionMgr->Initialize(
        [self](Action action, const std::string& name, const std::string& icon) {
            if (HouseManager* manager = self.Get())
                manager->AddNewAction(std::move(action), name, icon);
        },
        [self](Engine::Vec2 point, Action endAction) {
            if (HouseManager* manager = self.Get())
                manager->StartRoutine(manager->MovePlayerToPoint(point, std::move(endAction)));
        },
        [self](bool clickable) {
            if (HouseManager* manager = self.Get())
                manager->canClickOnFloor = clickable;
        },
        [self] {
            if (HouseManager* manager = self.Get())
                manager->ActionEnded();
        },
        playerGO, actionQueue.actionsListUI);
}

// Set-up step 15: in townsperson k's house, k stands at the first townspeople's point, turned
// towards where the player comes in, and a tap on the host opens the panel.
void HouseManager::CreateHost() {
    // Called only for a townsperson's house, after ChooseLayout has thrown for an index outside
    // the plan, so the cast gets a value of 0 or more.
    const auto index = static_cast<std::size_t>(SceneParams::house.idHouse);
    City::NPCBehaviour& host = City::NPCBehaviour::CreateFigure(*gameObject().GetScene(), index);
    Engine::GameObject& figure = host.gameObject();
    // With no townspeople's points, at throws, where plain indexing would read past the end.
    const Engine::Vec2 point = NPCsInstPoints.at(0);
    figure.transform.SetPosition({point.x, 0, point.y});
    figure.transform.LookAtFlat({playerInstPoint.x, 0, playerInstPoint.y});
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    // Both the controller and the figure are checked at the tap, since either may have gone by
    // then.
    host.clickAction = [self, ref = figure.GetRef()] {
        HouseManager* manager = self.Get();
        if (manager != nullptr && ref)
            manager->ClickedOnNPC(*ref);
    };
}

void HouseManager::ClickedOnNPC(Engine::GameObject& theNPC) {
    if (canClickOnNPCs)
        interactionMgr->ShowInteractionPanelFor(theNPC);
}

// --- every frame ----------------------------------------------------------------------------

void HouseManager::Update() {
    // A switched-off walker counts as standing still, so a seated player gets 0 and does not show
    // the walk.
    if (Engine::Animator* animator = PlayerAnimator()) {
        const Engine::NavAgent* agent = PlayerAgent();
        animator->SetFloat("Move", agent && agent->enabled ? agent->velocity().Length() : 0.0f);
    }
}

// --- the action queue -----------------------------------------------------------------------

Engine::Routine HouseManager::MovePlayerToPoint(Engine::Vec2 point, Action endAction) {
    // The end action runs whether or not the point was reached, as this value is not looked at
    // after the walk. It lives in this routine's frame, which outlasts the awaited walk that
    // writes to it.
    bool reached = false;
    co_await WalkPlayerTo(point, reached);
    if (endAction)
        endAction();
}

// Success is reported through reached, which stays false when there is no walker, the point cannot
// be reached or the walker disappears on the way. The caller's variable must live until the walk
// is over.
Engine::Routine HouseManager::WalkPlayerTo(Engine::Vec2 point, bool& reached) {
    reached = false;
    Engine::NavAgent* agent = PlayerAgent();
    if (agent == nullptr)
        co_return;
    const Engine::Vec3 target{point.x, playerGO->transform.Position().y, point.y};
    // A point the walkable surface cannot reach (furniture placed in the way) is no arrival:
    // the walker would stop short and the action could never begin.
    if (!agent->SetDestination(target) || (agent->pathStatus() == Engine::NavPathStatus::Partial &&
                                           HouseWalkableSurface::PathEndsShortOf(*agent, target))) {
        // The refused path is dropped, so that the player does not set off towards a point he
        // cannot get to.
        agent->ResetPath();
        co_return;
    }
    for (;;) {
        // Fetched again after each wait, as the player may have been destroyed in the meantime.
        agent = PlayerAgent();
        if (agent == nullptr)
            co_return;
        // The walker reports arrival within a hair of its stopping distance.
        if (!agent->pathPending() &&
            agent->remainingDistance() <= agent->stoppingDistance + kArrivalSlack &&
            (!agent->hasPath() || agent->velocity().Length() == 0.0f)) {
            // Arrival needs a path that is worked out, a distance within the limit, and a walker
            // that is at rest or has no path left. With a stopping distance of 0.2, a remaining
            // 0.205 is near enough, but not while he is still moving along the path.
            reached = true;
            co_return;
        }
        co_await Engine::NextFrame{};
    }
}

// Shares its name with the function in General that does the counting; the qualified call keeps it
// from calling itself. The end action comes after the full count, so a routine stopped midway does
// not run it.
Engine::Routine HouseManager::CountTimeForAction(int nSeconds,
                                                 std::function<void(int)> eachSecondAction,
                                                 Action endAction) {
    co_await General::CountTimeForAction(nSeconds, additionalAspects->FrozenTest(),
                                         std::move(eachSecondAction));
    if (endAction)
        endAction();
}

void HouseManager::HideUIActionOccuring() {
    if (General::AdditionalMenusMgr* menus = additionalMenusMgr.Get()) {
        if (Engine::GameObject* button = menus->additionalMenusButton.Get())
            button->SetActive(false);
    }
    if (General::KVEventMgr* events = eventMgr.Get())
        events->HideEventUI();
}

// Shows more than HideUIActionOccuring hides: the needs bars and the way out come back too, so an
// action that hid them needs no step of its own. The references are tested because FurnitureUse
// can call this from its destructor while the scene is being dropped.
void HouseManager::ShowUIActionEnded() {
    if (General::FundamentalLevelsMgr* needs = fundamentalLevelsMgr.Get()) {
        if (auto* bars = needs->FLUI.Get())
            bars->gameObject().SetActive(true);
    }
    // The event panel shows only while an event runs; the manager knows whether one does.
    if (General::KVEventMgr* events = eventMgr.Get())
        events->ShowEventUI();
    if (General::AdditionalMenusMgr* menus = additionalMenusMgr.Get()) {
        if (Engine::GameObject* button = menus->additionalMenusButton.Get())
            button->SetActive(true);
    }
    if (Engine::GameObject* button = getOutButton.Get())
        button->SetActive(true);
}

// --- the house and leaving it ---------------------------------------------------------------

void HouseManager::UpdateDetailsOfArticles() {
    // A stove keeps only its meal: one still cooking is ready when the house is built again.
    for (const HouseArticlePtr& article : houseRepresenter->houseArticles) {
        // Copies the live contents of fridges and stoves into the article records, ready for
        // StorePlayerHouse to save. Other kinds, and articles whose object has gone, keep the
        // details they had.
        const Engine::GameObject* object = article->gameObject.Get();
        if (object == nullptr)
            continue;
        if (const auto* fridge = object->GetComponent<General::FridgeBehaviour>())
            article->details = fridge->Details();
        else if (auto* stove = object->GetComponent<General::StoveBehaviour>())
            article->details = stove->Details();
    }
}

// Cooking is finished first, then the details are copied, then the layout is saved; in another
// order the saved house would miss the meal. Whose house it is goes unchecked here, so call this
// only in the player's own: elsewhere his layout would be replaced by that of the house he is
// visiting.
void HouseManager::StorePlayerHouse() {
    // Whatever cooks is ready when the house is built again: it is prepared as the house is left.
    for (const HouseArticlePtr& article : houseRepresenter->houseArticles) {
        Engine::GameObject* object = article->gameObject.Get();
        if (auto* stove = object ? object->GetComponent<General::StoveBehaviour>() : nullptr)
            stove->FinishCooking();
    }
    UpdateDetailsOfArticles();
    GameData::playerHouse = houseRepresenter->SavePlayerHouse();
}

void HouseManager::GetOut() {
    if (IsPlayersOwnHouse()) {
        // Leaving home starts the city parameters afresh, with the position set to the player's
        // house. From a townsperson's house they are kept as they are.
        SceneParams::city = General::CityParams{};
        SceneParams::city.currentBuildingPos = General::CityParams::kPlayerHousePos;
    }
    // RecoverFromIllness sets the same flag to true; simply walking out is none of the three.
    SceneParams::allScenes.sleptOrWorkedOrDied = false;
    if (IsPlayersOwnHouse()) {
        StorePlayerHouse();
    }
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kDoor);
    Engine::Runtime::Instance().scenes.LoadScene("City");
}

void HouseManager::ShowHouseBuildingMenu() {
    // Stored before the scene changes, while the articles and their contents still exist.
    StorePlayerHouse();
    Engine::Runtime::Instance().scenes.LoadScene("HouseBuilding");
}

void HouseManager::GetOutButtonPressed() {
    const auto& event = SceneParams::allScenes.occuringEvent;
    // Only the player's own house holds his party: from a friend's house he goes out to get home.
    if (!event || !event->evt || event->evt->eventType != General::KVEvent::kInviteAtHome ||
        !IsPlayersOwnHouse()) {
        // No warning is needed without an event, during an event of another type, or outside the
        // player's own house.
        GetOut();
        return;
    }
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(),
        "You're having a party at home. If you go out, the event will be considered a failure.",
        "Get out anyway",
        [self] {
            HouseManager* manager = self.Get();
            if (manager == nullptr)
                return;
            auto& scenes = SceneParams::allScenes;
            // The event is looked at again on the press, as it may have ended while the window was
            // open. What failed is kept before the reset lets go of it.
            if (scenes.occuringEvent)
                scenes.recentlyFailedEvent = scenes.occuringEvent->evt;
            scenes.occuringEvent.reset();
            manager->GetOut();
        },
        true);
}

// The running action is cancelled before the illness starts, so that the two do not both act on
// the player and the screen.
void HouseManager::PlayerDeath() {
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kIllness);
    CancelActionInProgress();
    StartRoutine(PlayerDeathRoutine());
}

void HouseManager::CancelActionInProgress() {
    // Stopping the action's routine takes back its entry, reservations and pose (FurnitureUse);
    // the actions waiting behind it go too: the illness ends with the house loaded afresh.
    StopRoutine(actionCor);
    actionQueue.Clear();
    actionOccuring = false;
    articleInUse = nullptr;
    canClickOnArticles = true;
    canClickOnNPCs = true;
    ShowUIActionEnded();
}

Engine::GameObject& HouseManager::CreateFade(Engine::Color colour) {
    return General::ScreenFade::Create(*fadeImage, Canvas(), colour);
}

Engine::Routine HouseManager::PlayerDeathRoutine() {
    // Set before the first wait, so that the freeze already holds while the red fade runs. The
    // message appears only after the fade is done.
    additionalAspects->timeFrozen = true;
    co_await General::ScreenFade::Run(CreateFade({1, 0, 0, 1}).GetRef());
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    // The red screen and the frozen clock end only here, so "Ok" and the close button both
    // lead home.
    UI::SequenceEndingWindow::CreateOkStyle(
        *UIWindowsMan, Canvas(),
        "You fell ill because one of your bars has emptied. Cost of treatment: $300.", "Ok",
        [self] {
            if (HouseManager* manager = self.Get())
                manager->RecoverFromIllness();
        });
}

void HouseManager::RecoverFromIllness() {
    SceneParams::allScenes.sleptOrWorkedOrDied = true;
    GameData::fundamentalLevels = General::FundamentalLevels{};
    // The money may become negative; it only stops at the smallest amount it can hold.
    const std::int32_t floor = std::numeric_limits<std::int32_t>::min() + kIllnessCost;
    // Compared before subtracting, because signed overflow is undefined. An amount of 120 becomes
    // -180; one less than 300 above the smallest int32 is set to that smallest value, and one
    // exactly 300 above it gets there by plain subtraction.
    GameData::money = GameData::money < floor ? std::numeric_limits<std::int32_t>::min()
                                              : GameData::money - kIllnessCost;
    // Must come before idHouse is set to -1: from then on IsPlayersOwnHouse is true, and a
    // townsperson's house would be stored as the player's.
    if (IsPlayersOwnHouse())
        StorePlayerHouse();
    SceneParams::house.idHouse = -1;
    Engine::Runtime::Instance().scenes.LoadScene("House");
}

// --- helpers --------------------------------------------------------------------------------

bool HouseManager::IsPlayersOwnHouse() const {
    return SceneParams::house.idHouse == -1;
}

// Null before CreatePlayer and after the player has gone, so callers have to test it.
Engine::NavAgent* HouseManager::PlayerAgent() const {
    Engine::GameObject* player = playerGO.Get();
    return player ? player->GetComponent<Engine::NavAgent>() : nullptr;
}

// The animator may sit on a child of the player, while the walker is on the player object itself.
Engine::Animator* HouseManager::PlayerAnimator() const {
    Engine::GameObject* player = playerGO.Get();
    return player ? player->GetComponentInChildren<Engine::Animator>() : nullptr;
}

void HouseManager::SetPlayerAgentEnabled(bool enabled) {
    if (Engine::NavAgent* agent = PlayerAgent()) {
        // The path is dropped while the walker is still on, so that he does not walk on to an old
        // target when it is enabled again.
        if (!enabled)
            agent->ResetPath();
        agent->enabled = enabled;
    }
}

// Null in three cases: no article, an article whose object has gone, or a kind to which
// SetUpArticles gave no queue.
ReservableArticleBehaviour* HouseManager::ReservationOf(const HouseArticlePtr& article) const {
    Engine::GameObject* object = article ? article->gameObject.Get() : nullptr;
    return object ? object->GetComponent<ReservableArticleBehaviour>() : nullptr;
}

// Throws instead of returning null, so the code that opens windows and fades can use the reference
// without a test.
Engine::GameObject& HouseManager::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the house scene has no canvas");
    return *canvas;
}

}  // namespace Korvani::House
