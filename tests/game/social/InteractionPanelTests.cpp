// The interaction panel as the player sees it: the two views, the stars and bars, the buttons of
// each romance state, the request to become partners and the partner bar while it is open.
#include <gtest/gtest.h>

#include "UI/RomanceObjectivesWindow.h"
#include "UI/UIPictures.h"
#include "engine/ui/Image.h"
#include "engine/ui/ProgressBar.h"
#include "game/social/SocialFixture.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using SocialTest::SocialFixture;

class InteractionPanelTest : public SocialFixture {
  protected:
    // Calls the manager directly instead of tapping the figure, then runs a frame so that the
    // panel is up to date when it is checked.
    void Open() {
        Manager().ClickedOnNPC(Host());
        ui_.Frames();
    }
    // The same button leads both ways, so a second call returns to the friendship view.
    void SwitchView() { ui_.Click(*Panel()->switchType); }
    const std::string& StarsPicture() { return Panel()->stars->picture; }
    // Asks for the state in the hierarchy, so a widget whose parent is hidden counts as hidden
    // even if it is active itself.
    bool Shown(const Engine::Component& widget) { return widget.gameObject().ActiveInHierarchy(); }
};

struct ViewCase {
    const char* relation;  // saved form, "" for none
    std::vector<std::string> romanceButtons;
    // The bar's value from 0 to 1; a saved romance of 35 is expected as 0.35.
    float romanceBar;
};

class PanelViews : public InteractionPanelTest, public ::testing::WithParamInterface<ViewCase> {};

TEST_P(PanelViews, FriendshipThenRomance) {
    const ViewCase& c = GetParam();
    // With no saved form the relation is not created at all, which tests the panel for a stranger.
    if (*c.relation != '\0')
        GiveRelation(c.relation);
    Visit();
    Open();
    EXPECT_EQ(PanelButtons(),
              (std::vector<std::string>{"Short talk", "Long talk", "Insult", "Beat"}));
    EXPECT_TRUE(Shown(*Panel()->stars));
    EXPECT_TRUE(Shown(*Panel()->friendLevel));
    EXPECT_FALSE(Shown(*Panel()->romanceLevel));
    EXPECT_EQ(KorvaniTest::UITestDriver::LabelOf(*Panel()->switchType), "F");
    SwitchView();
    // The order counts too: a state's extra buttons stand after "Seduce" and before "Insult".
    EXPECT_EQ(PanelButtons(), c.romanceButtons);
    EXPECT_FALSE(Shown(*Panel()->stars));
    EXPECT_FALSE(Shown(*Panel()->friendLevel));
    EXPECT_TRUE(Shown(*Panel()->romanceLevel));
    EXPECT_NEAR(Panel()->romanceLevel->Value(), c.romanceBar, 1e-4);
    EXPECT_EQ(KorvaniTest::UITestDriver::LabelOf(*Panel()->switchType), "");
    EXPECT_TRUE(Panel()->switchType->gameObject().Child(1).ActiveSelf());  // the heart
    SwitchView();
    EXPECT_EQ(PanelButtons().size(), 4u);
    EXPECT_FALSE(Panel()->switchType->gameObject().Child(1).ActiveSelf());
}

// The rows are a stranger, an acquaintance, a partner and a proposition. The proposition's saved
// form holds conditions where the others hold a romance level, and its bar is shown full.
INSTANTIATE_TEST_SUITE_P(
    States, PanelViews,
    ::testing::Values(
        ViewCase{"", {"Compliment", "Seduce", "Insult", "Beat"}, 0},
        ViewCase{"7_1!0_not together!35", {"Compliment", "Seduce", "Insult", "Beat"}, 0.35f},
        ViewCase{"7_1!0_together!80!1:9:0",
                 {"Compliment", "Seduce", "Express love", "Kiss", "Insult", "Beat"},
                 0.80f},
        ViewCase{"7_1!0_proposition!2&no params!3&no params!6&700",
                 {"Compliment", "Seduce", "Ask to be boyfriend/girlfriend", "Insult", "Beat"},
                 1.0f}));

TEST_F(InteractionPanelTest, StarsAndFriendshipBarForEveryStarCount) {
    Visit();
    for (int stars = -5; stars <= 5; ++stars) {
        // The saved form reads townsperson, stars, friendship, state, romance: "7_-5!40_not
        // together!0" is townsperson 7 with -5 stars and a friendship of 40, shown as 0.4.
        GiveRelation("7_" + std::to_string(stars) + "!40_not together!0");
        Open();
        EXPECT_EQ(StarsPicture(), Korvani::UI::UIPictures::Stars(stars)) << stars;
        EXPECT_FLOAT_EQ(Panel()->friendLevel->Value(), 0.4f);
        ui_.Click(*Panel()->CloseButton());
    }
    // Without any relation the panel must fall back to zero stars and an empty bar.
    GameData::relations.clear();
    Open();
    EXPECT_EQ(StarsPicture(), Korvani::UI::UIPictures::Stars(0));
    EXPECT_FLOAT_EQ(Panel()->friendLevel->Value(), 0.0f);
}

TEST_F(InteractionPanelTest, RebuildingEveryFrameLeavesTheButtonsAndTheirBindingsAlone) {
    GiveRelation("7_1!0_together!80!1:9:0");
    Visit();
    Open();
    SwitchView();
    // Raw pointers serve here only to compare identity: the same objects must be there, in the
    // same order, after two seconds of frames.
    std::vector<Engine::GameObject*> before;
    for (const auto& child : Panel()->buttonsContainer->Children())
        before.push_back(child.get());
    Run(2);
    std::vector<Engine::GameObject*> after;
    for (const auto& child : Panel()->buttonsContainer->Children()) {
        after.push_back(child.get());
        // Binding again on each rebuild would add handlers, and one click would then queue its
        // interaction several times.
        EXPECT_EQ(child->GetComponent<Engine::Button>()->HandlerCount(), 1u);
    }
    EXPECT_EQ(after, before);
}

// A proposition whose three conditions are met or not: a house of at least 5 pieces (always),
// someone kissed already, and `events` organised events (the player has organised one).
std::string Proposition(int events) {
    // Conditions are separated by "!" and each is a number, "&" and its parameter. Only the last
    // parameter varies: Proposition(3) ends in "4&3", which the window shows as three organised
    // events.
    return "7_2!0_proposition!0&1!2&no params!4&" + std::to_string(events);
}

void MeetTheFirstTwoConditions() {
    GameData::money = 100;  // the partner goal's $300 reaches no money goal
    // Someone other than the host, who is townsperson 7, so the condition does not depend on the
    // host.
    GameData::statistics.peopleKissed = {G::GameParams::gameParams->NPCs.at(3)};
    // One event satisfies Proposition(1) and falls short of Proposition(3); the two request tests
    // differ in just this.
    GameData::statistics.nEventOrganized = 1;
}

TEST_F(InteractionPanelTest, ARequestWithTwoOfThreeConditionsIsRefused) {
    MeetTheFirstTwoConditions();
    GiveRelation(Proposition(3));
    Visit();
    Open();
    SwitchView();
    ASSERT_TRUE(ui_.ClickLabelled("Ask to be boyfriend/girlfriend"));
    EXPECT_EQ(TopText(),
              "Lucas rejected your request because you did not meet all her conditions.");
    ASSERT_TRUE(ui_.ClickLabelled("Ok"));
    // the conditions window: each condition's text, progression and tick
    const auto texts = ui_.TopTexts();
    EXPECT_EQ(texts, (std::vector<std::string>{"Conditions", "Have a house with at least 5 pieces",
                                               "Have already kissed someone",
                                               "Have already organized 3 event(s)", "1/3"}));
    // The front window is the topmost one, here the conditions window uncovered by "Ok".
    auto* conditions =
        ui_.Windows().front()->gameObject().GetComponent<Korvani::UI::RomanceObjectivesWindow>();
    ASSERT_NE(conditions, nullptr);
    std::vector<bool> ticks;
    for (const auto& row : conditions->container->Children())
        ticks.push_back(row->Child(2).ActiveSelf());
    EXPECT_EQ(ticks, (std::vector<bool>{true, true, false}));
    // A refusal leaves the proposition as it was, so the player can ask again later.
    EXPECT_EQ(SavedRelations(), Proposition(3));
    ui_.Click(*ui_.Windows().front()->CloseButton());
    ui_.Frames();
    EXPECT_EQ(PanelButtons().at(2), "Ask to be boyfriend/girlfriend");  // the panel stays
}

TEST_F(InteractionPanelTest, ARequestWithEveryConditionMetIsAccepted) {
    MeetTheFirstTwoConditions();
    GameData::currDate = G::KVDate(4, 18, 5);
    GiveRelation(Proposition(1));
    Visit();
    Open();
    SwitchView();
    ASSERT_TRUE(ui_.ClickLabelled("Ask to be boyfriend/girlfriend"));
    // the goal's window lies on top of the answer
    EXPECT_EQ(TopText(), "Objective achieved : Have a boyfriend/girlfriend. Reward : $300");
    ASSERT_TRUE(ui_.ClickLabelled("Ok"));
    EXPECT_EQ(TopText(),
              "Lucas accepted! This person is now your boyfriend/girlfriend. Now, make sure the "
              "romance bar isn't empty for long, or he/she'll break up with you.");
    // The partners start at a romance of 50, dated now. The 23 characters compared stop before the
    // minutes, which may move on while the frames run.
    EXPECT_EQ(SavedRelations().substr(0, 23), "7_2!0_together!50!4:18:");
    // The first field keeps the person kissed earlier, and the host, 7, now stands in the second.
    EXPECT_EQ(SavedStatistics(), "3;7;1;0;empty");
    ASSERT_TRUE(ui_.ClickLabelled("Ok"));
    ui_.Click(*ui_.Windows().front()->CloseButton());  // the conditions
    ui_.Frames();
    EXPECT_EQ(PanelButtons(), (std::vector<std::string>{"Compliment", "Seduce", "Express love",
                                                        "Kiss", "Insult", "Beat"}));
    EXPECT_NEAR(Panel()->romanceLevel->Value(), 0.5f, 0.01f);
}

TEST_F(InteractionPanelTest, APartnerGoneEmptyForADayEmptiedAtTheMomentItReachedZero) {
    GameData::currDate = G::KVDate(5, 12, 0);
    GiveRelation("7_1!0_together!50!4:12:0");
    Visit();
    // The date is set again because game time can pass during the visit, and the drain is worked
    // out from the date at which the panel opens.
    GameData::currDate = G::KVDate(5, 12, 0);
    Open();
    // A level of 50 lasts about a day. What is saved is the moment the bar emptied, not the moment
    // of opening, since the two days before a break-up count from there.
    EXPECT_EQ(SavedRelations(), "7_1!0_together!0!5:11:59");  // 1439 minutes, not 1440
    SwitchView();
    EXPECT_FLOAT_EQ(Panel()->romanceLevel->Value(), 0.0f);
    ASSERT_EQ(PanelButtons().size(), 6u);  // still partners
}

TEST_F(InteractionPanelTest, APartnerEmptyForTwoDaysLeavesAsThePanelOpens) {
    GiveRelation("7_1!0_together!0!1:12:0");
    Visit();
    // The limit itself already counts: at exactly two days after the bar emptied the partner
    // leaves.
    GameData::currDate = G::KVDate(3, 12, 0);  // exactly 2880 minutes
    Open();
    EXPECT_EQ(SavedRelations(), "7_1!0_not together!0");
    EXPECT_EQ(TopText(),
              "Lucas broke up with you because you didn't interact romantically with him/her "
              "for more than two days after the romance bar had emptied.");
    ASSERT_TRUE(ui_.ClickLabelled("Ok"));
    SwitchView();
    EXPECT_EQ(PanelButtons(), (std::vector<std::string>{"Compliment", "Seduce", "Insult", "Beat"}));
}

TEST_F(InteractionPanelTest, APartnersBarDrainsWhileThePanelIsOpenAndNotWhileTimeIsFrozen) {
    GiveRelation("7_1!0_together!30!1:9:0");
    Visit();
    GameData::currDate = G::KVDate(1, 9, 0);
    Open();
    SwitchView();
    Run(60);  // an hour of game time, one minute a second: 2.08 drained
    EXPECT_NEAR(Interactions().currLevel, 30 - 60 * G::PartnerBar::kDrainPerMinute, 0.02);
    // The level is about 27.92, yet the bar shows 0.28 and not 0.2792: it displays whole percents,
    // while currLevel keeps the fraction.
    EXPECT_NEAR(Panel()->romanceLevel->Value(), 0.28f, 1e-4);
    Manager().additionalAspects->timeFrozen = true;
    const float frozenAt = Interactions().currLevel;
    Run(30);
    // Compared exactly, because a frozen clock must take nothing at all from the level.
    EXPECT_EQ(Interactions().currLevel, frozenAt);
    Manager().additionalAspects->timeFrozen = false;
    ui_.Click(*Panel()->CloseButton());
    // Gives the routine a few frames to end after the panel has closed.
    Run(0.2);
    EXPECT_FALSE(rt_.scenes.Active()->Routines().IsRunning(Interactions().manageLvlForPartnerCor));
    // Infinity marks that no partner's level is being followed, which a level of 0 could not
    // express because it is a real value.
    EXPECT_TRUE(std::isinf(Interactions().currLevel));
}

}  // namespace
