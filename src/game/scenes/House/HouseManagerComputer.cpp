// The computer desk: the player sits at it and plays the reflex mini-game until he cancels the
// action, which ends the game. The game changes no need and nothing that is saved.
#include "General/MiniGameMgr.h"
#include "House/FurnitureUse.h"
#include "House/HouseManager.h"
#include "House/SitArticleBehaviour.h"
#include "UI/CancelableActionDetails.h"
#include "UI/UIWindowsManager.h"
#include "engine/Animator.h"
#include "engine/Runtime.h"

namespace Korvani::House {

namespace {
// A crossing takes about this long on any screen, so that a phone is no harder than a desktop.
constexpr float kCrossingSeconds = 4.5f;
constexpr float kSlowestSpeed = 150;  // pixels per second
}  // namespace

void HouseManager::ClickedOnComputer(const HouseArticlePtr& computer) {
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    AddNewAction(
        [self, computer] {
            if (auto* m = self.Get())
                m->actionCor = m->StartRoutine(m->PlayingRoutine(computer));
        },
        "Playing a game", computerIcon);
}

Engine::Routine HouseManager::PlayingRoutine(HouseArticlePtr computer) {
    FurnitureUse inUse(*this);
    UI::CancelableActionDetails& entry = UIWindowsMan->CreateCancelableActionDetails(
        *actionQueue.actionsListUI, computerIcon, nullptr);
    if (entry.cancelButton)
        entry.cancelButton->gameObject().SetActive(false);
    inUse.entry = entry.gameObject().GetRef();
    bool reached = false;
    co_await WalkToArticle(computer, reached);
    if (!reached) {
        inUse.Undo();
        ActionEnded();
        co_return;
    }
    SitDownAt(inUse, computer);
    inUse.playsMiniGame = true;
    StartMiniGame();
    // The cancel button ends the game and stands the player up; until then the queue waits.
    auto stop = std::make_shared<bool>(false);
    Engine::Ref<HouseManager> self = Engine::RefTo(this);
    entry.cancelAction = [self, stop] {
        if (auto* m = self.Get())
            m->EndMiniGame();
        *stop = true;
    };
    if (entry.cancelButton)
        entry.cancelButton->gameObject().SetActive(true);
    const Engine::WaitUntil cancelled{[stop] { return *stop; }};
    co_await cancelled;
    inUse.Undo();
    ActionEnded();
}

void HouseManager::StartMiniGame() {
    if (!miniGameTemplate)
        throw std::logic_error("the house has no mini-game");
    Engine::GameObject& object = Engine::Instantiate(*miniGameTemplate, *gameObject().GetScene());
    auto& game = *object.GetComponent<General::MiniGameMgr>();
    const Engine::Screen& screen = Engine::Runtime::Instance().screen;
    game.speed = std::max(kSlowestSpeed, static_cast<float>(screen.width) / kCrossingSeconds);
    miniGame = Engine::RefTo(&game);
    game.Initialize(Canvas());
}

void HouseManager::EndMiniGame() {
    if (General::MiniGameMgr* game = miniGame.Get())
        game->EndGame();
    miniGame = {};
}

}  // namespace Korvani::House
