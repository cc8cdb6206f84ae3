// The computer desk: "Play a game" is a house action that walks the player to the desk, seats
// him and runs the mini-game until he cancels, which ends the game; nothing of the game changes.
#include <gtest/gtest.h>

#include "General/MiniGameMgr.h"
#include "UI/CancelableActionDetails.h"
#include "engine/Animator.h"
#include "engine/NavAgent.h"
#include "game/house/HouseSceneFixture.h"
#include "game/house/HouseTestContent.h"

namespace {

namespace G = Korvani::General;
using Korvani::House::HouseManager;

class ComputerDeskTest : public HouseTest::HouseSceneFixture {
  protected:
    void SetUp() override {
        G::GameData::playerHouse = HouseTest::FixedLayout("npcHouse1");  // has a computer desk
        Load();
    }
    // Taps the desk and plays: the window, its button, the walk and the seat.
    void StartPlaying() {
        Manager().ClickedOnHouseArticle(*Article(60)->gameObject);
        ASSERT_EQ(TopText(), "Computer");
        ASSERT_TRUE(ui_.ClickLabelled("Play a game"));
        for (int i = 0; i < 600 && !Manager().miniGame; ++i)
            ui_.Frames(1);
        ASSERT_NE(Manager().miniGame.Get(), nullptr);
    }
    Engine::Button* CancelButton() {
        std::vector<Engine::GameObject*> objects;
        rt_.scenes.Active()->CollectActive(objects);
        for (Engine::GameObject* o : objects) {
            if (auto* c = o->GetComponent<Korvani::UI::CancelableActionDetails>())
                return c->cancelButton.Get();
        }
        return nullptr;
    }
    bool MiniGameShows() { return rt_.scenes.Active()->Find("MiniGameButtons") != nullptr; }
};

TEST_F(ComputerDeskTest, PlayingSeatsThePlayerAtTheDeskUntilTheCancelEndsTheGame) {
    const G::FundamentalLevels before = Needs();
    StartPlaying();
    HouseManager& m = Manager();
    EXPECT_TRUE(m.actionOccuring);
    EXPECT_EQ(m.articleInUse, Article(60));
    EXPECT_EQ(m.actionQueue.RunningName(), "Playing a game");
    EXPECT_TRUE(m.PlayerAnimator()->GetBool("Sit"));
    EXPECT_FALSE(m.PlayerAgent()->enabled);
    EXPECT_TRUE(MiniGameShows());
    EXPECT_TRUE(ui_.FindButton("Yellow") != nullptr);
    // A right press scores; the game keeps going, the queue waits.
    G::MiniGameMgr& game = *m.miniGame;
    game.isShape = true;
    game.shapeOrColor = "circle";
    ASSERT_TRUE(ui_.ClickLabelled("Yellow"));
    EXPECT_EQ(game.score, 1);
    Run(30);
    EXPECT_TRUE(m.actionOccuring);

    Engine::Button* cancel = CancelButton();
    ASSERT_NE(cancel, nullptr);
    ui_.Click(*cancel);
    EXPECT_EQ(m.miniGame.Get(), nullptr);
    EXPECT_FALSE(MiniGameShows());
    EXPECT_EQ(rt_.scenes.Active()->Find("MiniGameElement"), nullptr);
    EXPECT_FALSE(m.actionOccuring);
    EXPECT_TRUE(m.actionQueue.Empty());
    EXPECT_TRUE(m.PlayerAgent()->enabled);
    EXPECT_FALSE(m.PlayerAnimator()->GetBool("Sit"));
    EXPECT_TRUE(m.canClickOnFloor);
    // No need was filled, only drained.
    for (auto need : {&G::FundamentalLevels::food, &G::FundamentalLevels::entertainment,
                      &G::FundamentalLevels::sleep}) {
        EXPECT_LT(Needs().*need, before.*need);
    }
}

TEST_F(ComputerDeskTest, FallingIllWhilePlayingEndsTheGame) {
    StartPlaying();
    Manager().PlayerDeath();
    Run(0.1);
    EXPECT_EQ(Manager().miniGame.Get(), nullptr);
    EXPECT_FALSE(MiniGameShows());
    EXPECT_FALSE(Manager().actionOccuring);
}

TEST_F(ComputerDeskTest, ThePlayLeavesTheSavedHouseAsItWas) {
    const std::string house = Manager().houseRepresenter->SavePlayerHouse();
    const std::int32_t money = G::GameData::money;
    StartPlaying();
    Run(10);
    ui_.Click(*CancelButton());
    EXPECT_EQ(Manager().houseRepresenter->SavePlayerHouse(), house);
    EXPECT_EQ(G::GameData::money, money);
    EXPECT_TRUE(G::GameData::attainedGameObjectives.empty());
}

}  // namespace
