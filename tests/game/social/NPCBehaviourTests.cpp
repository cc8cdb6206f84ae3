// A townsperson's figure: a tap runs the scene's action; the townsperson takes part in one
// interaction at a time, in order, and an interaction that gives up leaves the queue.
#include <gtest/gtest.h>

#include <optional>

#include "City/NPCBehaviour.h"
#include "City/NPCTurn.h"
#include "engine/GameObject.h"
#include "game/GameTestSupport.h"

namespace {

using Korvani::City::NPCBehaviour;
using Korvani::City::NPCTurn;

class NPCBehaviourTest : public ::testing::Test {
  protected:
    // figure_ owns the component that townsperson_ refers to, so it must be declared first, and
    // the reference dangles once figure_ is reset.
    std::unique_ptr<Engine::GameObject> figure_ = Engine::GameObject::CreateDetached("Lucas");
    NPCBehaviour& townsperson_ = figure_->AddComponent<NPCBehaviour>();
};

TEST_F(NPCBehaviourTest, ATapRunsTheScenesActionWhichACopyDoesNotCarry) {
    int taps = 0;
    townsperson_.theNPC = KorvaniTest::Publish().NPCs.at(7);
    townsperson_.clickAction = [&taps] { ++taps; };
    townsperson_.OnTap({});
    EXPECT_EQ(taps, 1);
    // Gives the source a queue entry, so the copy's empty queue shows that entries are not copied.
    NPCTurn busy(townsperson_);
    const NPCBehaviour copy(townsperson_);
    EXPECT_EQ(copy.theNPC, townsperson_.theNPC);
    EXPECT_FALSE(copy.clickAction);
    EXPECT_TRUE(copy.pendingActions.empty());
}

TEST_F(NPCBehaviourTest, InteractionsTakeTheirTurnsInOrder) {
    // Optional, so that this turn can end by destruction while the second ends by Release();
    // either way the next in line must be granted.
    std::optional<NPCTurn> first{std::in_place, townsperson_};
    NPCTurn second(townsperson_);
    NPCTurn third(townsperson_);
    EXPECT_TRUE(first->Granted());
    EXPECT_FALSE(second.Granted());
    first.reset();
    EXPECT_TRUE(second.Granted());
    EXPECT_FALSE(third.Granted());
    second.Release();
    EXPECT_TRUE(third.Granted());
    third.Release();
    EXPECT_TRUE(townsperson_.pendingActions.empty());
}

TEST_F(NPCBehaviourTest, AWaitingInteractionThatGivesUpLeavesTheQueue) {
    NPCTurn holder(townsperson_);
    {
        NPCTurn waiting(townsperson_);
        // The turn being held counts too: holder and waiting make 2.
        EXPECT_EQ(townsperson_.pendingActions.size(), 2u);
    }
    NPCTurn next(townsperson_);
    // Had the abandoned turn kept its place, this release would pass to it and next would still be
    // waiting.
    holder.Release();
    EXPECT_TRUE(next.Granted());
    NPCTurn moved(std::move(next));
    next.Release();  // moved from: nothing
    // The one entry left belongs to moved, which took over next's place.
    EXPECT_EQ(townsperson_.pendingActions.size(), 1u);
}

TEST_F(NPCBehaviourTest, ATownspersonWhoIsGoneTakesTheQueueAlong) {
    NPCTurn turn(townsperson_);
    // Destroys the townsperson while turn is outstanding, so Release() has no queue left to leave;
    // townsperson_ must not be touched from here on.
    figure_.reset();
    turn.Release();
    EXPECT_FALSE(NPCTurn().Granted());
}

}  // namespace
