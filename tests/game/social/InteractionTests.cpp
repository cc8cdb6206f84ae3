// Interactions with the host of a townsperson's house: the panel's two views and buttons, the
// eight interactions run through the house's action queue, their effects as a save writes them,
// the townsperson's own queue, and a figure that goes in the middle of it all.
#include <gtest/gtest.h>

#include "General/FundamentalLevelsMgr.h"
#include "UI/RomanceObjectivesWindow.h"
#include "engine/Animator.h"
#include "engine/NavAgent.h"
#include "game/social/SocialFixture.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using SocialTest::SocialFixture;

class InteractionTest : public SocialFixture {};

TEST_F(InteractionTest, VisitingTownspersonSevenBuildsTemplateTwoWithTheHostAtPointZero) {
    Visit();
    EXPECT_EQ(Manager().houseRepresenter->houseConf, 2);  // entry 7 of "NPCsHouses" is "2"
    Engine::GameObject& host = Host();
    EXPECT_EQ(host.name, "Lucas");
    const Engine::Vec3 at = host.transform.Position();
    EXPECT_FLOAT_EQ(at.x, Manager().NPCsInstPoints.at(0).x);
    EXPECT_FLOAT_EQ(at.z, Manager().NPCsInstPoints.at(0).y);
    EXPECT_EQ(host.GetComponent<Korvani::City::NPCBehaviour>()->theNPC, HostNPC());
    // a tap on the figure opens the panel, in the friendship view, without making a relation
    host.GetComponent<Korvani::City::NPCBehaviour>()->OnTap({});
    ASSERT_NE(Panel(), nullptr);
    EXPECT_EQ(Panel()->title->text, "Lucas");
    EXPECT_TRUE(Interactions().friendPanel);
    EXPECT_EQ(SavedRelations(), "empty");
    // while townspeople cannot be tapped, nothing opens
    ui_.Click(*Panel()->CloseButton());
    Manager().canClickOnNPCs = false;
    host.GetComponent<Korvani::City::NPCBehaviour>()->OnTap({});
    EXPECT_EQ(Panel(), nullptr);
}

TEST_F(InteractionTest, AtHomeThereIsNoHost) {
    Load();
    EXPECT_EQ(rt_.scenes.Active()->Find("Lucas"), nullptr);
}

TEST_F(InteractionTest, AShortTalkWithAStrangerMakesTheRelationAtItsEnd) {
    Needs().social = 50;
    Visit();
    Choose("Short talk");
    EXPECT_EQ(Panel(), nullptr);
    Run(1);
    EXPECT_EQ(Manager().actionQueue.RunningName(), "Discussing");
    EXPECT_FALSE(Manager().canClickOnFloor);  // a floor tap cannot redirect the walk
    EXPECT_EQ(SavedRelations(), "empty");
    Run(6);
    EXPECT_EQ(SavedRelations(), "7_0!5_not together!0");
    EXPECT_EQ(SavedStatistics(), "empty;empty;0;0;7");
    EXPECT_GT(Needs().social, 59.0f);  // +10, less the drain of the seconds it took
    EXPECT_TRUE(Manager().actionQueue.Empty());
    EXPECT_TRUE(Manager().canClickOnFloor);
    EXPECT_TRUE(Manager().PlayerAgent()->enabled);
    EXPECT_FALSE(Manager().PlayerAnimator()->GetBool("Discuss"));
    EXPECT_FALSE(Host().GetComponent<Engine::Animator>()->GetBool("Discuss"));
    EXPECT_EQ(ProgressEntries(), 0);
    EXPECT_EQ(Panel(), nullptr);  // the panel does not reopen by itself
}

TEST_F(InteractionTest, TheSocialNeedStopsAtAHundred) {
    Needs().social = 95;
    Visit();
    Choose("Short talk");
    float highest = 0;
    for (int i = 0; i < 8 * 60; ++i) {
        ui_.Frames();
        highest = std::max(highest, Needs().social);
    }
    EXPECT_FLOAT_EQ(highest, 100.0f);
}

struct Effect {
    const char* before;  // the relation with the host, saved form ("" for none)
    const char* button;
    bool romanceView;
    const char* after;  // a prefix of the saved relation after the interaction
    int seconds;        // the interaction's duration
};

class InteractionEffects : public InteractionTest, public ::testing::WithParamInterface<Effect> {};

// Each interaction of the table with its kind, factor and duration; partners' dates are now.
TEST_P(InteractionEffects, AsSavedAfterTheirSeconds) {
    const Effect& e = GetParam();
    GameData::currDate = G::KVDate(3, 10, 0);
    if (*e.before != '\0')
        GiveRelation(e.before);
    Visit();
    Choose(e.button, e.romanceView);
    Run(e.seconds - 0.5);
    const std::string during = SavedRelations();
    Run(3);
    const std::string after = SavedRelations();
    EXPECT_EQ(after.substr(0, std::string(e.after).size()), e.after) << after;
    EXPECT_NE(during, after) << "changed before the end";
    EXPECT_TRUE(Manager().actionQueue.Empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, InteractionEffects,
    ::testing::Values(
        Effect{"7_0!0_not together!0", "Long talk", false, "7_0!12_not together!0", 12},
        Effect{"7_2!50_not together!50", "Insult", false, "7_2!30_not together!30", 5},
        Effect{"7_2!50_not together!50", "Beat", true, "7_2!10_not together!10", 4},
        Effect{"7_0!0_not together!10", "Compliment", true, "7_0!0_not together!12", 5},
        Effect{"7_0!0_not together!10", "Seduce", true, "7_0!0_not together!14", 15},
        Effect{"7_0!0_together!10!3:10:0", "Compliment", true, "7_0!0_together!15!3:10:", 5},
        Effect{"7_0!0_together!10!3:10:0", "Seduce", true, "7_0!0_together!20!3:10:", 15},
        Effect{"7_0!0_together!10!3:10:0", "Express love", true, "7_0!0_together!14!3:10:", 5},
        Effect{"7_0!0_together!10!3:10:0", "Kiss", true, "7_0!0_together!17!3:10:", 7},
        // an insult withdraws a proposition: romance 80, not partners
        Effect{"7_0!0_proposition!2&no params!3&no params!6&700", "Insult", true,
               "7_-1!81_not together!80", 5}));

TEST_F(InteractionTest, AKissCountsThePersonKissedOnceAndReachesItsGoal) {
    GiveRelation("7_0!0_together!60!1:9:0");
    Visit();
    for (int kiss = 0; kiss < 2; ++kiss) {
        Choose("Kiss", true);
        Run(2);
        EXPECT_TRUE(Manager().PlayerAnimator()->GetBool("Kiss"));
        EXPECT_TRUE(Host().GetComponent<Engine::Animator>()->GetBool("Kiss"));
        Run(7);
        EXPECT_FALSE(Manager().PlayerAnimator()->GetBool("Kiss"));
        while (ui_.ClickLabelled("Ok")) {
        }
    }
    EXPECT_EQ(SavedStatistics(), "7;empty;0;0;empty");
    EXPECT_TRUE(G::GameParams::gameParams->gameObjectives[2]->IsAttained());
}

TEST_F(InteractionTest, TheBeatenTownspersonFallsAMomentAfterTheBlow) {
    Visit();
    Choose("Beat");
    Engine::Animator& host = *Host().GetComponent<Engine::Animator>();
    bool beat = false;
    int framesBetween = 0;
    for (int i = 0; i < 120 && !host.GetBool("Fall"); ++i) {
        ui_.Frames();
        beat = beat || Manager().PlayerAnimator()->GetBool("Beat");
        framesBetween += Manager().PlayerAnimator()->GetBool("Beat") ? 1 : 0;
    }
    EXPECT_TRUE(beat);
    EXPECT_TRUE(host.GetBool("Fall"));
    EXPECT_NEAR(framesBetween, 12, 2);  // 0.2 s
    Run(5);
    EXPECT_FALSE(host.GetBool("Fall"));
}

TEST_F(InteractionTest, TwoInteractionsWithOneTownspersonRunInTurn) {
    Visit();
    Choose("Short talk");
    Choose("Long talk");
    EXPECT_EQ(Manager().actionQueue.Count(), 2u);
    Run(6.5);
    EXPECT_EQ(SavedRelations(), "7_0!5_not together!0");
    EXPECT_EQ(Manager().actionQueue.Count(), 1u);
    Run(13.5);
    EXPECT_EQ(SavedRelations(), "7_0!17_not together!0");
    EXPECT_TRUE(Manager().actionQueue.Empty());
    EXPECT_TRUE(Host().GetComponent<Korvani::City::NPCBehaviour>()->pendingActions.empty());
}

TEST_F(InteractionTest, AFrozenClockHoldsTheCount) {
    Visit();
    Choose("Short talk");
    Run(1.5);
    Manager().additionalAspects->timeFrozen = true;
    Run(10);
    EXPECT_EQ(SavedRelations(), "empty");
    Manager().additionalAspects->timeFrozen = false;
    Run(5);
    EXPECT_EQ(SavedRelations(), "7_0!5_not together!0");
}

// Where the interaction stands when the host's figure goes.
enum class Moment { QueuedBehindAnother, WaitingForTheTownsperson, Walking, Counting };

class FigureGone : public InteractionTest, public ::testing::WithParamInterface<Moment> {};

TEST_P(FigureGone, EndsTheInteractionWithoutEffect) {
    const Moment moment = GetParam();
    Needs().social = 50;
    Visit();
    Korvani::House::HouseManager& m = Manager();
    auto& townsperson = *Host().GetComponent<Korvani::City::NPCBehaviour>();
    if (moment == Moment::QueuedBehindAnother)
        m.AddNewAction([] {}, "Busy", m.sitIcon);
    if (moment == Moment::WaitingForTheTownsperson)
        townsperson.AddPendingAction([] {});  // the townsperson is busy with something else
    int after = 0;
    Choose("Long talk");
    m.AddNewAction([&after] { ++after; }, "After", m.sitIcon);
    if (moment == Moment::Walking)
        ui_.Frames(3);
    if (moment == Moment::Counting)
        Run(3);
    if (moment == Moment::Counting) {
        ASSERT_TRUE(m.PlayerAnimator()->GetBool("Discuss"));
    }
    Engine::Destroy(&Host());
    ui_.Frames();
    if (moment == Moment::QueuedBehindAnother)
        m.ActionEnded();  // "Busy" ends: the interaction's turn comes with no one to talk to
    Run(0.5);
    EXPECT_EQ(after, 1);  // the queue moved on
    Run(20);
    EXPECT_EQ(SavedRelations(), "empty");
    EXPECT_LT(Needs().social, 50.0f);
    EXPECT_EQ(ProgressEntries(), 0);
    EXPECT_TRUE(m.canClickOnFloor);
    EXPECT_TRUE(m.PlayerAgent()->enabled);
    EXPECT_FALSE(m.PlayerAnimator()->GetBool("Discuss"));
}

INSTANTIATE_TEST_SUITE_P(Moments, FigureGone,
                         ::testing::Values(Moment::QueuedBehindAnother,
                                           Moment::WaitingForTheTownsperson, Moment::Walking,
                                           Moment::Counting));

TEST_F(InteractionTest, LeavingTheHouseInTheMiddleOfAnInteractionDropsIt) {
    Needs().social = 50;
    Visit();
    Choose("Long talk");
    Run(3);
    ASSERT_TRUE(Manager().PlayerAnimator()->GetBool("Discuss"));
    Manager().GetOut();
    Run(20);
    EXPECT_EQ(rt_.scenes.ActiveName(), "City");
    EXPECT_EQ(SavedRelations(), "empty");
    EXPECT_LT(Needs().social, 50.0f);
}

TEST_F(InteractionTest, AnOpenPanelGoesWithItsTownsperson) {
    Visit();
    Manager().ClickedOnNPC(Host());
    Engine::Destroy(&Host());
    Run(0.1);
    EXPECT_EQ(Panel(), nullptr);
    EXPECT_TRUE(ui_.Windows().size() >= 1);  // the needs panel only
    for (Korvani::UI::UIWindow* w : ui_.Windows())
        EXPECT_FALSE(w->IsModal());
}

}  // namespace
