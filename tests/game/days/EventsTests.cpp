// Social events in the house and the town: launching by the minute, the running event's panel
// and steps, completion and failure with their effects on the guests, the home party's steps,
// events missed during a night or a shift, abandoned parties and the frozen clock.
#include <gtest/gtest.h>

#include "General/KVEvent.h"
#include "UI/EventPanel.h"
#include "game/days/DaysFixture.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::KVDate;
using G::KVEventMgr;

// Outside a night or a shift, one second of Run is one game minute while the clock is not frozen.
// Durations follow from that: a step of 30 minutes still runs after Run(29.5) and has run out
// after Run(30.5).
class EventDays : public DaysTest::DaysFixture {
  protected:
    // Runs once per test, before its body. The flag is static and outlives scene loads, so a test
    // that sleeps or works and then starts over has to clear it itself.
    void SetUp() override { G::SceneParams::allScenes.sleptOrWorkedOrDied = false; }
    // Throws when there is no panel, since a gtest ASSERT cannot be used in a function that
    // returns a value. The exception fails the test that called it.
    Korvani::UI::EventPanel& Panel() {
        auto* panel = Events().eventPanel.Get();
        if (panel == nullptr)
            throw std::logic_error("no event panel");
        return *panel;
    }
    // An empty text stands for a missing label, so a comparison with an expected instruction fails
    // without a crash.
    std::string Instruction() {
        const Engine::Label* text = Events().instructionText.Get();
        return text ? text->text : "";
    }
};

TEST_F(EventDays, AnEventLaunchesAtItsStartMinuteAndShowsItsPanel) {
    GameData::currDate = KVDate(2, 18, 58);
    Befriend(3, 1);
    Befriend(17, 1);
    Plan(G::KVEvent::kRestaurant, {3, 17}, KVDate(2, 19, 0));
    Load();
    // From 18:58 the clock reaches 18:59 here and 19:00 after the next second. The extra 0.05 puts
    // both checks just past a minute's tick.
    Run(1.05);
    EXPECT_FALSE(Running());
    Run(1);
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->step, 1);
    EXPECT_EQ(Running()->minLeft, 30);
    EXPECT_EQ(Panel().titleEvent->text, "Restaurant");
    EXPECT_EQ(Panel().stepText->text, "Step : 1/5");
    EXPECT_FLOAT_EQ(Panel().stepProgressBar->Value(), 0.2f);
    EXPECT_EQ(Panel().textMinLeft->text, "30 m left");
    // The guests are picked up in the order they were planned: number 3 first, then number 17 in
    // step 2.
    EXPECT_EQ(Instruction(), "Pick up Elijah at his/her house");
    Run(10);
    EXPECT_EQ(Panel().textMinLeft->text, "20 m left");
    // A step done after 10 of its minutes gives the next one its full 30.
    Events().EventStepSuccessful();
    EXPECT_EQ(TopText(), "Step 1 completed successfully");
    EXPECT_EQ(Panel().stepText->text, "Step : 2/5");
    EXPECT_EQ(Panel().textMinLeft->text, "30 m left");
    EXPECT_EQ(Instruction(), "Pick up Mason at his/her house");
}

// The event starts at 19:00 and its first step lasts 30 minutes. At 19:20 it is still launched,
// with 30 minutes left and not 10; at 19:30 the step is over and the event stays in the list
// without running.
TEST_F(EventDays, ASceneStartLaunchesAnEventOnlyInItsFirstStep) {
    Befriend(3, 1);
    const KVDate cases[] = {KVDate(2, 19, 20), KVDate(2, 19, 30)};
    for (const KVDate& now : cases) {
        GameData::events.clear();
        // The running event is static, so the one launched in the first pass would otherwise still
        // be there in the second.
        Running().reset();
        GameData::currDate = now;
        Plan(G::KVEvent::kRestaurant, {3}, KVDate(2, 19, 0));
        Load();
        // Comparing the minute alone is enough because both cases lie in the hour in which the
        // event starts.
        const bool firstStep = now.minute < 30;
        EXPECT_EQ(Running().has_value(), firstStep) << now.TimeToString();
        if (firstStep) {
            EXPECT_EQ(Running()->minLeft, 30);  // a full first step
        } else {
            EXPECT_EQ(GameData::events.size(), 1u);  // still planned
        }
    }
}

TEST_F(EventDays, AStepThatRunsOutFailsTheEventAndLowersTheFriendship) {
    GameData::currDate = KVDate(2, 19, 0);
    auto liam = Befriend(0, 1, 30);
    Plan(G::KVEvent::kRestaurant, {0}, KVDate(2, 19, 0));
    Load();
    ASSERT_TRUE(Running());
    // The limit of 30 minutes is approached from both sides: 29.5 leaves the event running, 30.5
    // ends it.
    Run(29.5);
    EXPECT_TRUE(Running());
    Run(1);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(GameData::events.empty());
    EXPECT_EQ(TopText(),
              "The event \"Restaurant with Liam today at 19:00 \" has failed. As a result, the "
              "level of friendship/romance with each guest has decreased.");
    // A failed outing costs 20 points of friendship: 30 - 20 = 10.
    EXPECT_EQ(liam->friendLevel, 10);
    EXPECT_EQ(Events().eventPanel.Get(), nullptr);
    EXPECT_EQ(Events().instructionText.Get(), nullptr);
}

TEST_F(EventDays, ACompletedEventRaisesEachGuestsFriendship) {
    GameData::currDate = KVDate(2, 19, 0);
    auto liam = Befriend(0, 1, 10);
    auto noah = Befriend(1, 2, 70);
    Plan(G::KVEvent::kEntertainment, {0, 1}, KVDate(2, 19, 0));
    Load();
    // Five steps complete an outing with two guests, the same number the panel shows as "1/5" for
    // a restaurant with two.
    for (int s = 0; s < 5; ++s)
        Events().EventStepSuccessful();
    EXPECT_FALSE(Running());
    EXPECT_TRUE(GameData::events.empty());
    EXPECT_EQ(TopText(), KVEventMgr::kCompletedText);
    EXPECT_EQ(liam->friendLevel, 50);
    // Success adds 40 points. Liam goes from 10 to 50, but Noah's 70 + 40 = 110 passes the top of
    // his star: he gains the third one and keeps 110 - 101 = 9.
    EXPECT_EQ(noah->nStars, 3);
    EXPECT_EQ(noah->friendLevel, 9);
    EXPECT_EQ(Events().eventPanel.Get(), nullptr);
    EXPECT_EQ(GameData::statistics.nGalantMealsSuccessful, 0);
    Events().EventStepSuccessful();  // nothing runs: nothing happens
    EXPECT_FALSE(Running());
}

// For the first guest, a partner's romance goes from 35 to 100, and anyone else's gains 10, from
// 35 to 45. The second guest's romance and friendship both stay as they were.
TEST_F(EventDays, AGalantMealChangesTheRomanceOfItsFirstGuestOnly) {
    struct Case {
        bool partner;
        int romance;
        int expected;
    };
    const Case cases[] = {{true, 35, 100}, {false, 35, 45}};
    for (const Case& c : cases) {
        GameData::relations.clear();
        // Without this the goal attained in the first pass would satisfy the check in the second,
        // whatever happened there.
        GameData::attainedGameObjectives.clear();
        GameData::statistics.nGalantMealsSuccessful = 0;
        GameData::currDate = KVDate(2, 19, 0);
        auto first = Befriend(0, 1, 0, c.partner, c.romance);
        auto second = Befriend(1, 1, 0, false, 20);
        Plan(G::KVEvent::kGalantMeal, {0, 1, 2}, KVDate(2, 19, 0));
        Befriend(2, 1);
        Load();
        // Seven completions are enough for three guests. A call made after the event has ended
        // does nothing.
        for (int s = 0; s < 7; ++s)
            Events().EventStepSuccessful();
        EXPECT_EQ(first->Standard()->romanceLevel, c.expected);
        EXPECT_EQ(second->Standard()->romanceLevel, 20);
        EXPECT_EQ(second->friendLevel, 0);
        EXPECT_EQ(GameData::statistics.nGalantMealsSuccessful, 1);
        EXPECT_TRUE(Attained(8));  // "Participate successfully to a galant meal"
    }
}

// Failure reaches further than success: all three guests lose 20 points of romance, 30 to 10,
// partner or not. Friendship stays at 50, unlike after a failed restaurant outing.
TEST_F(EventDays, AFailedGalantMealLowersEveryGuestsRomance) {
    GameData::currDate = KVDate(2, 19, 0);
    std::vector<std::shared_ptr<G::Relation>> guests = {
        Befriend(0, 1, 50, false, 30), Befriend(1, 1, 50, false, 30), Befriend(2, 1, 50, true, 30)};
    Plan(G::KVEvent::kGalantMeal, {0, 1, 2}, KVDate(2, 19, 0));
    Load();
    Run(30.5);
    EXPECT_FALSE(Running());
    for (const auto& guest : guests) {
        EXPECT_EQ(guest->Standard()->romanceLevel, 10);
        EXPECT_EQ(guest->friendLevel, 50);
    }
    EXPECT_FALSE(Attained(8));
}

TEST_F(EventDays, ASixGuestOutingReachesItsGoalWhenItStarts) {
    GameData::currDate = KVDate(2, 19, 0);
    Plan(G::KVEvent::kRestaurant, {0, 1, 2, 3, 4, 5}, KVDate(2, 19, 0));
    Load();
    // Checked straight after the load, with no step completed, so the launch alone has to attain
    // the goal. No relation with the guests is needed for it.
    EXPECT_TRUE(Attained(17));
}

TEST_F(EventDays, AHomePartyRunsItsStepsAndCompletesWhenTheGuestsHaveLeft) {
    GameData::currDate = KVDate(2, 19, 0);
    auto liam = Befriend(0, 1, 50);
    Plan(G::KVEvent::kInviteAtHome, {0}, KVDate(2, 19, 0));
    Load();
    // At home, "Go home" is done at once.
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->step, 2);
    EXPECT_EQ(WindowsSaying("Step 1 completed successfully"), 1);
    EXPECT_EQ(Instruction(), "Wait for the guests to arrive");
    // The wait for the guests lasts 30 minutes, and by its end the only guest has arrived.
    Run(30.5);
    EXPECT_EQ(Running()->step, 3);
    EXPECT_EQ(Instruction(), "Have fun!");
    EXPECT_EQ(Manager().guestsGO.size(), 1u);
    // The fun lasts 240 minutes. The half minute left over from the previous run carries this one
    // past the step's end.
    Run(240);
    EXPECT_EQ(Running()->step, 4);
    EXPECT_EQ(Instruction(), "Wait for guests to leave");
    // The guest leaves within 25 seconds, and with him the party is complete.
    Run(26);
    EXPECT_FALSE(Running());
    EXPECT_TRUE(Manager().guestsGO.empty());
    EXPECT_EQ(WindowsSaying(KVEventMgr::kCompletedText), 1);
    EXPECT_EQ(liam->friendLevel, 90);
}

TEST_F(EventDays, TheEventPanelMakesWayForAFurnitureAction) {
    GameData::currDate = KVDate(2, 19, 0);
    Plan(G::KVEvent::kRestaurant, {0}, KVDate(2, 19, 0));
    Load();
    Run(0.2);
    // Kept across the action, so the last check asks for this very button to come back. The event
    // panel is looked up again each time instead.
    const Engine::ObjectRef menuButton = Menus().additionalMenusButton;
    EXPECT_TRUE(IsShown(EventPanel()));
    Manager().ClickedOnBathtub(Article(4));
    // The action does not begin at the click, so this waits up to 10 seconds for it. Steps of 0.1
    // catch its beginning, while the panel must be hidden.
    for (int i = 0; i < 100 && !Manager().actionOccuring; ++i)
        Run(0.1);
    ASSERT_TRUE(Manager().actionOccuring);
    EXPECT_FALSE(IsShown(EventPanel()));
    EXPECT_FALSE(IsShown(menuButton));
    Run(6);
    EXPECT_FALSE(Manager().actionOccuring);
    EXPECT_TRUE(IsShown(EventPanel()));
    EXPECT_TRUE(IsShown(menuButton));
}

TEST_F(EventDays, FrozenTimeStopsTheStepsMinutes) {
    GameData::currDate = KVDate(2, 19, 0);
    Plan(G::KVEvent::kRestaurant, {0}, KVDate(2, 19, 0));
    Load();
    Manager().additionalAspects->timeFrozen = true;
    // Forty seconds would use up the 30 minutes of the step if the clock were running.
    Run(40);
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->minLeft, 30);
}

// An event missed during a night fails once at the next start, with one window and one penalty;
// an event that starts the very minute the night ends runs.
TEST_F(EventDays, ANightFailsWhatItSkippedAndLaunchesWhatStartsAsItEnds) {
    GameData::currDate = KVDate(2, 10, 0);
    auto liam = Befriend(0, 1, 50);
    auto noah = Befriend(1, 1, 50);
    // One minute before the night's end at 18:00, so this event is missed, while the next one
    // starts exactly on that minute.
    Plan(G::KVEvent::kRestaurant, {0}, KVDate(2, 17, 59));
    Plan(G::KVEvent::kRestaurant, {1}, KVDate(2, 18, 0));
    Needs().sleep = 20;
    Load();
    Manager().Sleep();
    Run(1.5);
    EXPECT_EQ(GameData::currDate.TimeToString(), "18:00");
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->evt->guests.front()->name, "Noah");
    EXPECT_EQ(Running()->minLeft, 30);
    // The running event stays in the list until it ends; only the failed one has been taken out.
    EXPECT_EQ(GameData::events.size(), 1u);
    // One penalty of 20 points, 50 to 30. A second one would leave 10.
    EXPECT_EQ(liam->friendLevel, 30);
    EXPECT_EQ(noah->friendLevel, 50);
    EXPECT_EQ(WindowsSaying("The event \"Restaurant with Liam today at 17:59 \" has failed. As a "
                            "result, the level of friendship/romance with each guest has "
                            "decreased."),
              1);
}

// The same at the end of a shift, in the town; and the outing running while the player works
// fails once, its panel gone.
TEST_F(EventDays, AShiftFailsTheRunningOutingAndLaunchesWhatStartsAsItEnds) {
    GameData::currentJob = Catalogue().jobs.at(0);
    GameData::currDate = KVDate(2, 8, 10);
    auto liam = Befriend(0, 1, 50);
    Plan(G::KVEvent::kRestaurant, {0}, KVDate(2, 8, 10));
    Plan(G::KVEvent::kEntertainment, {1}, KVDate(2, 16, 10));
    Load();
    ASSERT_TRUE(Running());
    // Puts Liam among the guests already with the player, to show that the failure of the outing
    // empties this list as well.
    G::SceneParams::city.guests = {Npc(0)};
    Jobs().StartWorking();
    Run(1.5);
    // The shift ends in the town, so from here on the town's event manager runs the second outing.
    EXPECT_EQ(rt_.scenes.ActiveName(), "City");
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->evt->eventType, G::KVEvent::kEntertainment);
    EXPECT_TRUE(G::SceneParams::city.guests.empty());
    EXPECT_EQ(liam->friendLevel, 30);
    EXPECT_EQ(WindowsSaying("The event \"Restaurant with Liam today at 08:10 \" has failed. As a "
                            "result, the level of friendship/romance with each guest has "
                            "decreased."),
              1);
    // An outing that runs out in the town takes the town's guest figures with it.
    Run(31);
    EXPECT_FALSE(Running());
    // Both counters stand at one, for the second outing. The restaurant outing that failed over
    // the shift is not counted by the town.
    EXPECT_EQ(*townGuestsRemoved, 1);
    EXPECT_EQ(*townEventsEnded, 1);
}

// Leaving and sleeping each end the party in two stages: confirming stops the running event at
// once, and the next scene start then applies the penalty, removes the event from the list and
// opens the window.
TEST_F(EventDays, AnAbandonedHomePartyFailsAtTheNextSceneStart) {
    for (const char* how : {"Get out anyway", "Sleep anyway"}) {
        GameData::events.clear();
        GameData::relations.clear();
        Running().reset();
        // SetUp does not run again between the two passes, so the flag is cleared here along with
        // the other static data.
        G::SceneParams::allScenes.sleptOrWorkedOrDied = false;
        GameData::currDate = KVDate(2, 19, 0);
        auto liam = Befriend(0, 1, 50);
        Plan(G::KVEvent::kInviteAtHome, {0}, KVDate(2, 19, 0));
        Needs().sleep = 20;
        Load();
        ASSERT_TRUE(Running());
        if (std::string(how) == "Get out anyway")
            Manager().GetOutButtonPressed();
        else
            Manager().ClickedOnBed();
        Press(how);
        EXPECT_FALSE(Running());
        Run(1.5);
        EXPECT_EQ(rt_.scenes.ActiveName(), std::string(how) == "Get out anyway" ? "City" : "House");
        EXPECT_TRUE(GameData::events.empty()) << how;
        // The failed event is handed over only once: the next scene has taken it and left nothing
        // to report again.
        EXPECT_EQ(G::SceneParams::allScenes.recentlyFailedEvent, nullptr);
        EXPECT_EQ(liam->friendLevel, 30) << how;
        // The next scene says so once: the town the same evening, the house after the night.
        const std::string when =
            std::string(how) == "Get out anyway" ? "today at 19:00" : "on Tuesday at 19:00";
        EXPECT_EQ(WindowsSaying("The event \"Home party with Liam " + when +
                                " \" has failed. As a result, the level of friendship/romance "
                                "with each guest has decreased."),
                  1)
            << how;
        EXPECT_FALSE(Running());
    }
}

// A party that begins while the player visits a friend waits for him at home: he leaves the
// friend's house without being told he abandons it.
TEST_F(EventDays, APartyBegunAtAFriendsHouseLetsThePlayerGoHome) {
    store_->SetString("NPCsHouses", "1;1;1;1;1;1;1;1;1;1");
    // Has to be set before the load, so that the scene starts as the friend's house.
    G::SceneParams::house.idHouse = 7;
    GameData::currDate = KVDate(2, 19, 0);
    Plan(G::KVEvent::kInviteAtHome, {0}, KVDate(2, 19, 0));
    Load();
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->step, 1);  // "Go home" is done at home only
    // No button is pressed after this. The scene changes without the "Get out anyway" question
    // that follows when a party is abandoned at home.
    Manager().GetOutButtonPressed();
    Run(0.1);
    EXPECT_EQ(rt_.scenes.ActiveName(), "City");
    ASSERT_TRUE(Running());
    EXPECT_EQ(Running()->step, 1);
    // Still planned as well as running, so going out has not counted as a failure.
    EXPECT_EQ(GameData::events.size(), 1u);
}

}  // namespace
