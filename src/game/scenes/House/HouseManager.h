#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General/ActionQueue.h"
#include "General/FridgeBehaviour.h"
#include "House/HouseSceneValues.h"
#include "HouseRepresentation/HouseArticle.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class NavAgent;
class NavSurface;
class Random;
}  // namespace Engine
namespace Korvani::CamerasAndControls {
class PanZoom;
class ViewFit;
}  // namespace Korvani::CamerasAndControls
namespace Korvani::General {
class AdditionalAspectsMgr;
class AdditionalMenusMgr;
class FundamentalLevelsMgr;
class InteractionMgr;
class JobsMgr;
class KVEvent;
class KVEventMgr;
class MiniGameMgr;
class StoveBehaviour;
}  // namespace Korvani::General
namespace Korvani::HouseRepresentation {
class HouseRepresenter;
}
namespace Korvani::UI {
class FridgePanel;
class StovePanel;
class UIWindowsManager;
}  // namespace Korvani::UI

namespace Korvani::House {

class FurnitureUse;
class ReservableArticleBehaviour;

// The controller of the "House" scene: builds the house from its layout, places the player,
// walks him where the floor is tapped, runs his actions one at a time through the action queue,
// carries out the furniture uses, sleeping and the illness, and leaves for the city.
class HouseManager : public Engine::ComponentOf<HouseManager> {
  public:
    using Action = std::function<void()>;
    using HouseArticlePtr = std::shared_ptr<HouseRepresentation::HouseArticle>;

    // --- set in the scene -------------------------------------------------------------------
    Engine::Ref<HouseRepresentation::HouseRepresenter> houseRepresenter;
    Engine::Ref<CamerasAndControls::PanZoom> cam;
    Engine::Ref<CamerasAndControls::ViewFit> viewFit;  // keeps the house across an upright screen
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    Engine::Ref<General::FundamentalLevelsMgr> fundamentalLevelsMgr;
    Engine::Ref<General::AdditionalAspectsMgr> additionalAspects;
    Engine::Ref<General::AdditionalMenusMgr> additionalMenusMgr;
    Engine::Ref<General::KVEventMgr> eventMgr;
    Engine::Ref<General::JobsMgr> jobsMgr;
    Engine::Ref<General::InteractionMgr> interactionMgr;
    Engine::Vec2 playerInstPoint;
    std::vector<Engine::Vec2> NPCsInstPoints;
    HouseSceneValues::AgentValues agentValues;
    Engine::ObjectRef getOutButton;
    std::shared_ptr<const Engine::GameObject> fadeImage;
    Engine::Ref<Engine::NavSurface> navMeshSurface;
    std::string sitIcon, tvIcon, bathIcon, toiletIcon, bookIcon, fridgeIcon, stoveIcon;
    std::string computerIcon;
    // The reflex game played at the computer desk (General::MiniGameMgr::MakeTemplate).
    std::shared_ptr<const Engine::GameObject> miniGameTemplate;
    std::shared_ptr<const Engine::GameObject> toiletPixelation;
    std::shared_ptr<const Engine::GameObject> readingTemplate;
    float maleBookRaise = 0.131792f;
    // The kitchen's panels, made once (their slots and rows are copied at set-up) and kept hidden
    // under kitchenPanels, an inactive object off the canvas, so that the interface never lays
    // them out while nobody sees them; a panel goes onto the canvas while it shows.
    Engine::ObjectRef kitchenPanels;
    Engine::Ref<UI::FridgePanel> fridgePanel;
    Engine::Ref<UI::StovePanel> stovePanel;
    std::string transparent;  // the picture of an empty slot

    // --- run-time state -----------------------------------------------------------------------
    bool canClickOnArticles = true;
    bool canClickOnNPCs = true;
    Engine::ObjectRef playerGO;
    Engine::ObjectRef screenUI;
    std::vector<Engine::ObjectRef> guestsGO;  // a home party's guests present, in arrival order
    // The player's actions, one at a time (the actions list UI, the queue, names, icons, banner).
    General::ActionQueue actionQueue;
    bool canClickOnFloor = true;
    bool actionOccuring = false;
    Engine::RoutineHandle actionCor;
    HouseArticlePtr articleInUse;
    // The open fridge's or stove's panel: which one, and the recipe shown.
    Engine::Ref<General::FridgeBehaviour> fridgeSelected;
    Engine::Ref<General::StoveBehaviour> stoveSelected;
    std::int32_t idRecipeSelected = 0;
    Engine::RoutineHandle guestsCor;  // the guests' arrivals, then their departures
    // The mini-game being played at the desk, ended (and forgotten) when the player cancels.
    Engine::Ref<General::MiniGameMgr> miniGame;

    // The scene's set-up, once the fields above are set.
    void SetUp();
    void Update() override;

    // --- taps ---------------------------------------------------------------------------------
    void ClickedOnHouseArticle(Engine::GameObject& article);
    void ClickedOnTV(const HouseArticlePtr& articleTV);
    void ClickedOnBathtub(const HouseArticlePtr& bathtub);
    void ClickedOnToilet(const HouseArticlePtr& toilet);
    void ClickedOnBookshelf(const HouseArticlePtr& bookshelf);
    void ClickedOnSitArticle(const HouseArticlePtr& article, const std::string& articleName,
                             const std::string& actionText);
    void ClickedOnBed();
    void ClickedOnFridge(const HouseArticlePtr& fridge);
    void ClickedOnStove(const HouseArticlePtr& stove);
    void ClickedOnComputer(const HouseArticlePtr& computer);
    void EndMiniGame();
    // A tap on a townsperson's figure: the interaction panel, while townspeople can be tapped.
    void ClickedOnNPC(Engine::GameObject& theNPC);

    // --- the action queue ---------------------------------------------------------------------
    void AddNewAction(Action action, const std::string& actionName, const std::string& actionIcon) {
        actionQueue.AddNewAction(std::move(action), actionName, actionIcon);
    }
    void ActionEnded() { actionQueue.ActionEnded(); }
    // Walks the player to the floor point, then calls endAction.
    Engine::Routine MovePlayerToPoint(Engine::Vec2 point, Action endAction);
    // Ends when the player has arrived (reached) or cannot get any nearer to the point (not).
    Engine::Routine WalkPlayerTo(Engine::Vec2 point, bool& reached);
    // Counts nSeconds of running game time (eachSecondAction after each but the last), then calls
    // endAction.
    Engine::Routine CountTimeForAction(int nSeconds, std::function<void(int)> eachSecondAction,
                                       Action endAction);
    // While a furniture action is in use the menu button and the event panel make way for it;
    // they come back when it ends.
    void HideUIActionOccuring();
    void ShowUIActionEnded();

    // --- the house and leaving it -------------------------------------------------------------
    void UpdateDetailsOfArticles();
    void GetOut();
    void GetOutButtonPressed();
    // Enters house building mode (offered by the menu hub at the player's own house).
    void ShowHouseBuildingMenu();
    // --- the kitchen ---------------------------------------------------------------------
    void UpdateFridgePanel();
    void UpdateStovePanel();
    // Slot i of the fridge's grid takes its article out; slot i of the inventory's puts one in.
    void PressFridgeSlot(std::size_t i);
    void PressInventorySlot(std::size_t i);
    // What the player is told of a move between the fridge and the inventory.
    void ShowFridgeMove(General::FridgeBehaviour::Move move);
    void PressLeftMeal();
    void PressRightMeal();
    // "Cook", or "Transfer to inventory" once the meal is ready.
    void PressStoveAction();

    // --- a home party's guests ------------------------------------------------------------
    // The guests come in one by one once the party's second step begins, at whole seconds
    // from 2 to 25 after it, and leave one by one, the first to have come first, once its fourth
    // step begins; the last to leave completes the party. Frozen seconds do not count.
    void StartInstantiatingGuests();
    void StartRemovingGuests();
    // The end of every event here: the guests present go, the last to arrive first.
    void DestroyGuests();
    // One different whole second from 2 to 25 for each of nGuests guests (at most 24), drawn in
    // guest order.
    static std::vector<std::int32_t> ChooseGuestSeconds(std::size_t nGuests,
                                                        Engine::Random& random);
    void Sleep();
    void PlayerDeath();

    // Whether sofa A faces television B (A's and B's records and objects).
    static bool IsAOrientedTowardsB(const HouseRepresentation::HouseArticle& articleA,
                                    const HouseRepresentation::HouseArticle& articleB);
    // The first sofa of the house within 8 units of the television that faces it, or null.
    HouseArticlePtr FindSofaFacing(const HouseRepresentation::HouseArticle& television) const;

    bool IsPlayersOwnHouse() const;
    Engine::NavAgent* PlayerAgent() const;
    Engine::Animator* PlayerAnimator() const;

  private:
    struct TimedUse;
    class KitchenPanelOpen;
    void QueueTimedUse(const HouseArticlePtr& article, const TimedUse& use);
    // A furniture action from its start to its end: reserve, walk, use, give the article back.
    Engine::Routine TimedUseRoutine(HouseArticlePtr article, TimedUse use);
    Engine::Routine SittingRoutine(HouseArticlePtr seat);
    // Walks to the desk, sits and plays until the cancel button.
    Engine::Routine PlayingRoutine(HouseArticlePtr computer);
    void StartMiniGame();
    Engine::Routine ReserveArticle(FurnitureUse& use, const HouseArticlePtr& article);
    Engine::Routine WalkToArticle(const HouseArticlePtr& article, bool& reached);
    void BeginTimedUse(FurnitureUse& use, const HouseArticlePtr& seat, const TimedUse& timedUse);
    void ShowNoSofaWindow();
    // Rest while seated: sleep rises until the player stands up.
    Engine::Routine SitOnArticle(std::shared_ptr<const bool> standUp);
    // The furniture action in progress, in whatever phase, taken back (the illness).
    void CancelActionInProgress();
    Engine::Routine SleepRoutine();
    Engine::Routine PlayerDeathRoutine();
    // The end of the illness: needs full, $300 less, home.
    void RecoverFromIllness();
    Engine::GameObject& CreateFade(Engine::Color colour);
    // The player seated on a chair or sofa's seat point, in the sitting pose, the article in use.
    void SitDownAt(FurnitureUse& inUse, const HouseArticlePtr& seat);
    void TakeSeat(const Engine::GameObject* seatPoint);
    void SetPlayerAgentEnabled(bool enabled);
    void StorePlayerHouse();
    ReservableArticleBehaviour* ReservationOf(const HouseArticlePtr& article) const;
    Engine::GameObject& Canvas() const;

    void SetUpArticles();
    // The kitchen panels' slots (containerSize in each grid) and buttons.
    void SetUpKitchenPanels();
    // A fridge's or a stove's use: reserve, walk, the panel until it is closed.
    Engine::Routine KitchenUseRoutine(HouseArticlePtr article, bool stove);
    void ShowKitchenMessage(const std::string& text);
    Engine::Routine InstantiateGuests(std::shared_ptr<General::KVEvent> evt);
    Engine::Routine RemoveGuests(std::shared_ptr<General::KVEvent> evt);
    void InstantiateGuest(const General::KVEvent& evt, std::size_t k);
    // The earliest guest goes: the figure leaves the party at once (an interaction with it
    // ends), and a copy walks out by the door.
    void RemoveFirstGuest();
    // How wide the view must be for the whole house to show around the camera's aim.
    void FitViewToHouse();
    void BuildWalkableSurface();
    void CreatePlayer();
    void InitializeInteractions();
    void CreateHost();
    std::string ChooseLayout() const;
};

}  // namespace Korvani::House
