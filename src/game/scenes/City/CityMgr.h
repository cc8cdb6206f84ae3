#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "City/BuildingWindowEntries.h"
#include "City/CityDestinations.h"
#include "City/RoadNetwork.h"
#include "City/RoadSegment.h"
#include "City/StraightMove.h"
#include "General/ActionQueue.h"
#include "General/Car.h"
#include "General/CityHost.h"
#include "General/FoodArticle.h"
#include "General/NPC.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"
#include "engine/ui/Button.h"

namespace Korvani::CamerasAndControls {
class PanZoom;
}
namespace Korvani::General {
class AdditionalAspectsMgr;
class AdditionalMenusMgr;
class FundamentalLevelsMgr;
class GameParamsContainer;
class InteractionMgr;
class JobsMgr;
class KVEventMgr;
}  // namespace Korvani::General
namespace Korvani::UI {
class UIWindowsManager;
}

namespace Korvani::City {

class CityViewFit;

// The controller of the "City" scene (object "City Mgr"): the town seen from above, the player
// standing on the sidewalk in front of the building last visited. A destination chosen from the
// "Go to" menu or by tapping a building is driven to along the shortest itinerary, in the
// right-hand lane, while the clock runs; on arrival the player stands in front of it and its
// window opens (ArrivedToDestination). It also runs the clock, the needs, the menu hub, the job
// schedule, the planned events and the player's action queue, and the illness, which sends the
// player home. Twenty-five townspeople stand in the streets with their names over their heads;
// a tap on one drives there ("Move towards") or, at hand, opens the interaction panel. During an
// outing the guests ride along and stand around the player whenever he is on foot; as the
// event manager's town host it lets them go when the outing runs out of time.
class CityMgr : public Engine::ComponentOf<CityMgr, General::CityHost> {
  public:
    using Action = std::function<void()>;

    // --- set in the scene, in the town's order ------------------------------------------------
    RoadNetwork::Nodes nodes;
    float distanceCarFromMedian = 1.6f;
    float carSpeed = 18;
    Engine::Ref<CamerasAndControls::PanZoom> cam;
    Engine::ObjectRef playerHouse;
    Engine::ObjectRef SimpleFood, ProductValue, Enjoy;
    Engine::ObjectRef BurgerEmpire, InRice, OpenSalad;
    Engine::ObjectRef ClothesNation;
    Engine::ObjectRef BowlingClub, MoviesNow, Macroplay;
    Engine::ObjectRef AutoMachine;
    std::vector<Engine::ObjectRef> NPCsHouses;  // index i: townsperson i's house
    std::vector<Engine::ObjectRef> otherBuilding;
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::Ref<Engine::Button> goToPlaceButton;
    Engine::ObjectRef canvasGO;
    Engine::Ref<General::AdditionalAspectsMgr> additionalAspects;
    Engine::Ref<General::AdditionalMenusMgr> additionalMenusMgr;
    Engine::Ref<General::KVEventMgr> eventMgr;
    Engine::Ref<General::JobsMgr> jobsMgr;
    Engine::Ref<General::InteractionMgr> interactionMgr;
    std::string transparentSprite;  // picture of a shop window with nothing chosen
    float distSidewalkFromMedian = 4.4f;
    std::shared_ptr<const Engine::GameObject> fadeImage;
    Engine::Ref<General::FundamentalLevelsMgr> fundamentalLevelsMgr;
    // The name label over a street townsperson: its height is the template's own.
    std::shared_ptr<const Engine::GameObject> NPCName;
    // The camera's sizes (as a landscape screen has them) while driving and on foot.
    Engine::Ref<CityViewFit> viewFit;
    float drivingSize = 25;
    float onFootSize = 7.05012f;
    // The car models by the catalogue's model id; the current car is made from one of them.
    std::map<std::string, std::shared_ptr<const Engine::GameObject>> carModels;
    Engine::Vec3 offsetCarCam;  // where the camera stands from the car or figure it follows

    // --- run-time state -----------------------------------------------------------------------
    Engine::ObjectRef destination;  // the building or figure of the current or last trip
    RoadSegment playerPosSegment;   // the road beside which the player stands
    Engine::ObjectRef playerCar;
    bool canClickOnBuildings = true;
    bool canClickOnNPCs = true;
    Engine::ObjectRef buildingInteractionWindow;  // the open building window, or none
    Engine::ObjectRef playerCharacter;
    std::vector<Engine::ObjectRef> guests;    // the event guests riding with the player
    std::vector<Engine::ObjectRef> NPCs;      // the townspeople standing in the streets
    std::vector<Engine::ObjectRef> NPCNames;  // their name labels, index for index
    // The player's actions, one at a time (the actions list UI, the queue, names, icons, banner).
    General::ActionQueue actionQueue;

    // The scene's set-up, once the fields above are set.
    void SetUp();

    // --- taps and menus -----------------------------------------------------------------------
    void ClickedOnBuilding(Engine::GameObject& building);
    void ShowGoToMenu();
    // The destination becomes `target` and the car drives to it; nothing while a drive runs.
    void GoTo(Engine::GameObject& target);
    bool IsDriving() const { return driving_; }
    // Off while the player walks up to a townsperson and talks (the interaction controller's
    // setFloorsClickable): no drive can start then.
    void SetDrivesAllowed(bool allowed);

    // --- driving and walking ------------------------------------------------------------------
    // Drives to the ground point dest, then arrives (ArrivedToDestination).
    Engine::Routine MoveCarToPos(Engine::Vec2 dest);
    // Walks the player's figure to the ground point, then calls endAction.
    Engine::Routine MovePlayerToPoint(Engine::Vec2 point, Action endAction);
    // Starts that walk (the interaction controller's movePlayerToPoint).
    void StartMovePlayerToPoint(Engine::Vec2 point, Action endAction);
    void PlaceNPCsAroundPlayer();
    // An outing ran out of time: the guest figures go (General::CityHost).
    void RemoveGuests() override;

    // --- townspeople --------------------------------------------------------------------------
    // A tap on a townsperson's figure: at hand (the destination, a guest) the interaction panel,
    // otherwise "Move towards". Nothing while a drive runs.
    void ClickedOnNPC(Engine::GameObject& theNPC);

    // --- the action queue ---------------------------------------------------------------------
    void AddNewAction(Action action, const std::string& actionName, const std::string& actionIcon) {
        actionQueue.AddNewAction(std::move(action), actionName, actionIcon);
    }
    void ActionEnded() { actionQueue.ActionEnded(); }

    // --- destinations -------------------------------------------------------------------------
    // Opens the window of the destination (the drive's end, or a tap on the last destination).
    void ArrivedToDestination();
    // The shop window of a grocery store or a restaurant.
    void ShowRestGrocWindow(const std::string& restGrocName);
    // Closes the open building window, if there is one (an outing event's end closes it too).
    void CloseBuildingWindow();

    void PlayerDeath();

    // Building i of kNamedBuildings (SimpleFood ... AutoMachine).
    Engine::ObjectRef& Named(std::size_t i);
    const Engine::ObjectRef& Named(std::size_t i) const;

    // World x and z of an object; an object put there at its own height.
    static Engine::Vec2 GroundPosition(const Engine::GameObject& object);
    static void PlaceOnGround(Engine::GameObject& object, Engine::Vec2 at);

  private:
    // --- set-up
    void CreatePlayer();
    void CreateCar(const General::Car& car);
    void PlacePlayerInFrontOf(Engine::Vec2 building);
    void AddBuildingBehaviours();
    void WireGoToButton();
    void InitializeEvents();
    void InitializeInteractions();

    // --- townspeople
    void CreateGuestFigures();
    void CreateStreetTownspeople();
    // A figure of townsperson `indexNPC` whose tap is ClickedOnNPC.
    Engine::GameObject& CreateTownspersonFigure(std::size_t indexNPC);
    void CreateNameLabel(const Engine::GameObject& figure, const std::string& name);
    void ShowMoveTowardsWindow(Engine::GameObject& figure);
    void ArrivedAtTownsperson(Engine::GameObject& figure);
    // The street figure of the townsperson and its label go (he becomes a guest).
    void RemoveFromStreet(const General::NPC& npc);

    // --- on foot and driving
    void SetInputLocked(bool locked);
    void ShowOnFoot();
    void FollowWithCamera(Engine::Vec2 target);
    void SetCameraSize(float size);
    void SetGuestsShown(bool shown);
    Engine::Routine DriveLeg(StraightMove leg);
    Engine::Routine WalkPlayerTo(Engine::Vec2 point);
    void Arrive(const std::vector<Engine::Ref<RoadNode>>& driven, Engine::Vec2 dest);
    double FrameSeconds() const;

    // --- menus
    void ShowHousesList(const Engine::ObjectRef& goToMenu);
    void ShowGoToWindowFor(Engine::GameObject& building);
    std::string MenuLabelOf(const Engine::GameObject& building) const;
    int NPCHouseIndex(const Engine::GameObject& building) const;  // -1: none
    bool IsOtherBuilding(const Engine::GameObject& building) const;
    // The index in kNamedBuildings of one of the eleven buildings with a use, or their count.
    std::size_t NamedIndex(const Engine::GameObject& building) const;

    // --- destinations
    Engine::GameObject& OpenButtonsWindow(const std::string& title,
                                          const BuildingWindowEntries& entries);
    void OpenBuildingWindow(const std::string& title, const BuildingWindowEntries& entries);
    void ArrivedAtVenue(const std::string& venue);
    void ArrivedAtShop(const std::string& shop, bool restaurant);
    void ShowClothingStoreWindow();
    void ShowCarWindow();
    void ShowHomeWindow();
    void ShowNPCHouseWindow(int idHouse);
    // --- an outing's steps and the job
    void AddJobButton(BuildingWindowEntries& entries);
    void AddOutingHouseButton(BuildingWindowEntries& entries,
                              const std::shared_ptr<const General::NPC>& npc);
    void PickUp(const std::shared_ptr<const General::NPC>& guest);
    void Drop(const std::shared_ptr<const General::NPC>& guest);
    void EntertainGroup(const std::string& venue, std::int32_t nGuests);
    void BuyForGroup(std::int32_t nGuests);
    static std::int32_t OutingGuestCount();
    void EntertainAlone(const std::string& venue);
    void BuyFoodArticle(const std::shared_ptr<const General::FoodArticle>& article);
    void BuyCar(const std::shared_ptr<const General::Car>& car);
    void EnterClothingStore();
    void EnterHouse(int idHouse);
    bool WorksAt(const std::string& place) const;
    void Refuse(const std::string& text);

    // --- illness
    Engine::Routine PlayerDeathRoutine();
    void RecoverFromIllness();

    // Closes a window as its close button does (nothing when it is gone already).
    static void CloseWindow(const Engine::ObjectRef& window);
    static const General::GameParamsContainer& Catalogue();
    Engine::GameObject& Canvas() const;
    Engine::Ref<CityMgr> Self() { return Engine::RefTo(this); }

    bool driving_ = false;
    bool talking_ = false;
};

}  // namespace Korvani::City
