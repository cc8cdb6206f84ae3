#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General/ActionQueue.h"
#include "House/HouseSceneValues.h"
#include "HouseRepresentation/HouseArticle.h"
#include "engine/GameObject.h"
#include "engine/Routine.h"

namespace Engine {
class Animator;
class NavAgent;
class NavSurface;
}  // namespace Engine
namespace Korvani::CamerasAndControls {
class PanZoom;
}
namespace Korvani::General {
class AdditionalAspectsMgr;
class FundamentalLevelsMgr;
}  // namespace Korvani::General
namespace Korvani::HouseRepresentation {
class HouseRepresenter;
}
namespace Korvani::UI {
class UIWindowsManager;
}

namespace Korvani::House {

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
    Engine::Ref<UI::UIWindowsManager> UIWindowsMan;
    Engine::ObjectRef canvasGO;
    Engine::Ref<General::FundamentalLevelsMgr> fundamentalLevelsMgr;
    Engine::Ref<General::AdditionalAspectsMgr> additionalAspects;
    Engine::Vec2 playerInstPoint;
    std::vector<Engine::Vec2> NPCsInstPoints;
    HouseSceneValues::AgentValues agentValues;
    Engine::ObjectRef getOutButton;
    std::shared_ptr<const Engine::GameObject> fadeImage;
    Engine::Ref<Engine::NavSurface> navMeshSurface;
    std::string sitIcon, tvIcon, bathIcon, toiletIcon, bookIcon, fridgeIcon, stoveIcon;
    std::shared_ptr<const Engine::GameObject> toiletPixelation;
    std::shared_ptr<const Engine::GameObject> readingTemplate;
    float maleBookRaise = 0.131792f;

    // --- run-time state -----------------------------------------------------------------------
    bool canClickOnArticles = true;
    bool canClickOnNPCs = true;
    Engine::ObjectRef playerGO;
    Engine::ObjectRef screenUI;
    Engine::Vec2 mouseDownPos;
    // The player's actions, one at a time (the actions list UI, the queue, names, icons, banner).
    General::ActionQueue actionQueue;
    bool canClickOnFloor = true;
    bool actionOccuring = false;
    Engine::RoutineHandle actionCor;
    HouseArticlePtr articleInUse;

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

    // --- the action queue ---------------------------------------------------------------------
    void AddNewAction(Action action, const std::string& actionName, const std::string& actionIcon) {
        actionQueue.AddNewAction(std::move(action), actionName, actionIcon);
    }
    void ActionEnded() { actionQueue.ActionEnded(); }
    Engine::Routine MovePlayerToPoint(Engine::Vec2 point, Action endAction);
    Engine::Routine CountTimeForAction(int nSeconds, std::function<void(int)> eachSecondAction,
                                       Action endAction);
    void ShowUIActionEnded();

    // --- the house and leaving it -------------------------------------------------------------
    void UpdateDetailsOfArticles();
    void GetOut();
    void GetOutButtonPressed();
    // Enters house building mode (offered by the menu hub at the player's own house).
    void ShowHouseBuildingMenu();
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
    void QueueTimedUse(const HouseArticlePtr& article, const TimedUse& use);
    void RunTimedUse(const HouseArticlePtr& article, const TimedUse& use);
    void ArriveForTimedUse(const HouseArticlePtr& article, const HouseArticlePtr& seat,
                           const TimedUse& use, Engine::ObjectRef details);
    void RunSitting(const HouseArticlePtr& seat);
    Engine::Routine SitOnArticle();
    void StandUp(const HouseArticlePtr& seat, Engine::ObjectRef cancelEntry);
    Engine::Routine SleepRoutine();
    Engine::Routine PlayerDeathRoutine();
    // The end of the illness: needs full, $300 less, home.
    void RecoverFromIllness();
    Engine::GameObject& CreateFade(Engine::Color colour);
    void TakeSeat(const Engine::GameObject* seatPoint);
    void SetPlayerAgentEnabled(bool enabled);
    void HandlePointer();
    void StorePlayerHouse();
    ReservableArticleBehaviour* ReservationOf(const HouseArticlePtr& article) const;
    Engine::GameObject& Canvas() const;

    void SetUpArticles();
    void BuildWalkableSurface();
    void CreatePlayer();
    std::string ChooseLayout() const;
};

}  // namespace Korvani::House
