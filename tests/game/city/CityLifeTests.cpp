// The town's days: the job's "Start working", an outing's steps at the guests' houses and the
// venue, the guests riding along and a timed-out outing, taps on townspeople and the walk up.
#include <gtest/gtest.h>

#include <algorithm>

#include "City/CityMgr.h"
#include "City/NPCBehaviour.h"
#include "General/GeneralUtils.h"
#include "General/InteractionMgr.h"
#include "General/JobsMgr.h"
#include "General/KVEvent.h"
#include "General/KVEventMgr.h"
#include "General/Relation.h"
#include "General/RomanceStandardRelation.h"
#include "game/city/CitySceneFixture.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::KVDate;
using G::SceneParams;
using Korvani::City::CityMgr;

// Adds the events, the people and the window reading that the town's tests share. The usual course
// is to set GameData and SceneParams first and then call ArriveAt, which loads a fresh town,
// because the town reads that state as it starts.
class CityLifeTest : public CityTest::CitySceneFixture {
  protected:
    static const G::GameParamsContainer& Catalogue() { return *G::GameParams::gameParams; }
    static std::shared_ptr<const G::NPC> Npc(int i) {
        return Catalogue().NPCs.at(static_cast<std::size_t>(i));
    }
    static std::shared_ptr<G::Relation> Befriend(int npc) {
        // Starts from 50 and one star; the end of the two-guest outing is measured against these
        // values.
        auto relation = std::make_shared<G::Relation>(
            Npc(npc), 50, 1, std::make_unique<G::RomanceStandardRelation>(false, 0, std::nullopt));
        GameData::relations.push_back(relation);
        return relation;
    }
    // An outing planned for now, which the town launches as it starts (the player came out of
    // the house: nothing was slept through).
    static std::shared_ptr<G::KVEvent> PlanNow(const char* type, std::vector<int> guests) {
        SceneParams::allScenes.sleptOrWorkedOrDied = false;
        std::vector<std::shared_ptr<const G::NPC>> people;
        // The order of the ids becomes the order of the event's guests, and that decides who is
        // picked up and dropped first. Each guest also gets a relation, which the outcome of the
        // outing changes.
        for (int g : guests) {
            Befriend(g);
            people.push_back(Npc(g));
        }
        // The event is dated at the current time, so a test must set currDate before it calls
        // PlanNow.
        auto evt = std::make_shared<G::KVEvent>(type, std::move(people), GameData::currDate);
        GameData::events.push_back(evt);
        return evt;
    }
    static int Step() {
        const auto& running = SceneParams::allScenes.occuringEvent;
        // 0 stands for no running event; the steps of an outing begin at 1.
        return running ? running->step : 0;
    }
    // The labels of the buttons of the topmost window, its close button left out.
    std::vector<std::string> TopButtons() {
        std::vector<std::string> labels;
        // A frame is run first so that windows opened or closed by the last action are up to date.
        ui_.Frames();
        const auto windows = ui_.Windows();
        if (windows.empty())
            return labels;
        for (Engine::Button* b : windows.front()->VisibleButtons()) {
            if (b != windows.front()->CloseButton())
                labels.push_back(KorvaniTest::UITestDriver::LabelOf(*b));
        }
        return labels;
    }
    void Press(const std::string& label) {
        // A fatal failure here leaves only this helper, so the calling test goes on after a
        // missing button.
        ASSERT_TRUE(ui_.ClickLabelled(label)) << "no button \"" << label << "\"";
        ui_.Frames();
    }
    void ArriveAtHouseOf(int npc) { ArriveAt("NPCHouse " + std::to_string(npc)); }
    std::vector<std::string> GuestNames() {
        std::vector<std::string> names;
        for (const auto& figure : City().guests)
            names.push_back(figure->name);
        return names;
    }
    bool StandsInStreet(const std::string& name) {
        const auto& npcs = City().NPCs;
        // A reference in the list may have lost its figure, so it is tested before its name is
        // read.
        return std::any_of(npcs.begin(), npcs.end(),
                           [&](const Engine::ObjectRef& f) { return f && f->name == name; });
    }
    void ExpectGuestsAroundPlayer() {
        const Engine::Vec2 player = Ground(*City().playerCharacter);
        for (const auto& figure : City().guests) {
            EXPECT_TRUE(figure->ActiveSelf()) << figure->name;
            // Guests stand in a ring between 1 and 2 units from the player, measured on the
            // ground; the small margin absorbs float rounding.
            const float d = Engine::Distance(Ground(*figure), player);
            EXPECT_GE(d, 1 - 1e-3f) << figure->name;
            EXPECT_LE(d, 2 + 1e-3f) << figure->name;
        }
    }
    G::InteractionMgr& Interactions() {
        // The interaction manager is a component of the same object as the CityMgr.
        return *rt_.scenes.Active()->Find("City Mgr")->GetComponent<G::InteractionMgr>();
    }
    static void Tap(Engine::GameObject& figure) {
        // Calls the click action directly, so the result does not depend on the camera or on what
        // stands in front of the figure.
        figure.GetComponent<Korvani::City::NPCBehaviour>()->clickAction();
    }
};

// --- the job --------------------------------------------------------------------------------

TEST_F(CityLifeTest, StartWorkingIsOfferedOnlyInTheHourBeforeAWeekdayShift) {
    // The dates are day, hour and minute, with day 1 a Monday. The offer runs from 60 minutes
    // before the shift up to 1 minute before it, and the rows sit on both sides of each edge.
    const struct {
        KVDate now;
        bool offered;
    } cases[] = {
        {KVDate(2, 7, 59), false},  // 61 minutes before
        {KVDate(2, 8, 0), true},    // 60
        {KVDate(2, 8, 59), true},   // 1
        {KVDate(2, 9, 0), false},   // the shift has begun: the next one is tomorrow
        {KVDate(6, 8, 30), false},  // a Saturday
        {KVDate(7, 8, 30), false},  // a Sunday
        {KVDate(8, 8, 30), true},   // the Monday after
    };
    for (const auto& c : cases) {
        GameData::currentJob = Catalogue().jobs.at(0);  // a cashier at Burger Empire, 9 to 17
        GameData::currDate = c.now;
        // The window's buttons are chosen on arrival, so job and clock have to be set before this,
        // anew for each row.
        ArriveAt("BurgerEmpire");
        const auto buttons = TopButtons();
        const bool offered =
            std::find(buttons.begin(), buttons.end(), "Start working") != buttons.end();
        EXPECT_EQ(offered, c.offered) << c.now.ToSavedString();
        // The ordinary offer stays first whether or not the work button is there.
        EXPECT_EQ(buttons.front(), "Buy food") << c.now.ToSavedString();
    }
    // Nor anywhere else than at the job's building.
    GameData::currDate = KVDate(2, 8, 30);
    ArriveAt("InRice");
    EXPECT_TRUE(ui_.FindButton("Start working") == nullptr);
}

TEST_F(CityLifeTest, StartWorkingLooksAtTheClockAgainWhenPressed) {
    GameData::currentJob = Catalogue().jobs.at(0);
    GameData::currDate = KVDate(2, 8, 59);
    GameData::money = 480;
    ArriveAt("BurgerEmpire");
    // One game minute passes per second, so the clock goes from 08:59 to about 10:00 while the
    // button stays in the window.
    Run(61);  // the window stays open past 09:00
    Press("Start working");
    EXPECT_TRUE(ui_.ShowsText(G::JobsMgr::kLateText));
    // Being late pays nothing.
    EXPECT_EQ(GameData::money, 480);

    // In time: the shift is skipped in a fade and paid, and the town starts again.
    GameData::currDate = KVDate(2, 8, 10);
    ArriveAt("BurgerEmpire");
    // Kept only to compare addresses; the old manager goes away with its scene and must not be
    // used through this pointer.
    const CityMgr* before = &City();
    Press("Start working");
    // Waits up to 120 frames, two seconds, for the fade to replace the town.
    for (int frame = 0; frame < 120 && &City() == before; ++frame)
        ui_.Frames();
    ASSERT_NE(&City(), before) << "a new town scene after the shift";
    // The eight hours of the 9 to 17 shift are counted from the moment of pressing, hence 16:10
    // and not 17:00.
    EXPECT_EQ(GameData::currDate.ToSavedString(), KVDate(2, 16, 10).ToSavedString());
    // The salary lifts 480 to 570, which passes the $500 goal and adds its 100, making 670.
    EXPECT_EQ(GameData::money, 480 + 90 + 100);  // the salary and the goal of $500
}

// --- an outing ------------------------------------------------------------------------------

TEST_F(CityLifeTest, ATwoGuestRestaurantOutingPicksUpPaysAndDropsInGuestOrder) {
    GameData::currDate = KVDate(2, 17, 0);
    GameData::money = 100;
    // Planned before the first arrival, because the town launches the event while it starts.
    PlanNow(G::KVEvent::kRestaurant, {3, 17});  // Elijah, then Mason
    ArriveAtHouseOf(17);
    // The event is already at step 1 although this is the wrong house: arriving at the second
    // guest's door neither advances the outing nor offers a pick-up.
    ASSERT_EQ(Step(), 1);
    EXPECT_EQ(TopButtons(), std::vector<std::string>{"Enter"}) << "Elijah first";

    ArriveAtHouseOf(3);
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"Enter", "Pick up"}));
    Press("Pick up");
    EXPECT_EQ(Step(), 2);
    EXPECT_TRUE(ui_.ShowsText("Step 1 completed successfully"));
    // Picking up closes the building's window, so the player is not left with buttons of the step
    // before.
    EXPECT_EQ(City().buildingInteractionWindow.Get(), nullptr);
    EXPECT_EQ(GuestNames(), std::vector<std::string>{"Elijah"});
    // The guests are kept twice: as people in SceneParams, which outlives the scene, and as
    // figures in the CityMgr, which does not.
    EXPECT_EQ(SceneParams::city.guests, std::vector{Npc(3)});
    // The same person must not stand in the street and ride along at once.
    EXPECT_FALSE(StandsInStreet("Elijah"));
    ExpectGuestsAroundPlayer();

    // A new town scene brings the guest along; at the venue before the last pick-up there is no
    // group button.
    ArriveAt("BurgerEmpire");
    // The figures of the old scene are gone; this one was made from SceneParams.
    EXPECT_EQ(GuestNames(), std::vector<std::string>{"Elijah"});
    EXPECT_FALSE(ui_.FindButton("Buy for 3 person(people) ($60)"));
    ArriveAtHouseOf(17);
    Press("Pick up");
    // With two guests, steps 1 and 2 are the pick-ups, 3 is the venue, and 4 and 5 are the drops.
    EXPECT_EQ(Step(), 3);
    EXPECT_EQ(GuestNames(), (std::vector<std::string>{"Elijah", "Mason"}));
    ExpectGuestsAroundPlayer();

    // One dollar short of the price for three people at $20 each. The button is still offered, and
    // the refusal must leave the step as it was.
    GameData::money = 59;
    ArriveAt("BurgerEmpire");
    EXPECT_EQ(TopButtons(),
              (std::vector<std::string>{"Buy food", "Buy for 3 person(people) ($60)"}));
    Press("Buy for 3 person(people) ($60)");
    EXPECT_TRUE(ui_.ShowsText("You don't have enough money"));
    EXPECT_EQ(Step(), 3);
    Press("Ok");
    GameData::money = 100;
    // Lowered so that the rise to 100 shows the player eats with the group.
    GameData::fundamentalLevels.food = 20;
    Press("Buy for 3 person(people) ($60)");
    EXPECT_EQ(Step(), 4);
    EXPECT_EQ(GameData::money, 40);
    EXPECT_EQ(GameData::fundamentalLevels.food, 100);

    // Drops follow the order of the pick-ups, so the second guest's house offers nothing yet.
    ArriveAtHouseOf(17);
    EXPECT_EQ(TopButtons(), std::vector<std::string>{"Enter"}) << "Elijah goes home first";
    ArriveAtHouseOf(3);
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"Enter", "Drop Elijah"}));
    Press("Drop Elijah");
    EXPECT_EQ(Step(), 5);
    EXPECT_EQ(GuestNames(), std::vector<std::string>{"Mason"});
    // The stored list shrinks with the figures, or the next town scene would bring Elijah back.
    EXPECT_EQ(SceneParams::city.guests, std::vector{Npc(17)});

    ArriveAtHouseOf(17);
    Press("Drop Mason");
    EXPECT_TRUE(ui_.ShowsText(G::KVEventMgr::kCompletedText));
    // The last drop has to clear the running event, the planned one and both guest lists; anything
    // left over would carry into the next scene.
    EXPECT_FALSE(SceneParams::allScenes.occuringEvent);
    EXPECT_TRUE(GameData::events.empty());
    EXPECT_TRUE(City().guests.empty());
    EXPECT_TRUE(SceneParams::city.guests.empty());
    for (int g : {3, 17}) {
        const auto relation = G::GeneralUtils::GetRelationWith(Npc(g));
        EXPECT_EQ(relation->nStars, 1);
        // Befriend began at 50, so a completed outing leaves the level 40 higher without adding a
        // star.
        EXPECT_EQ(relation->friendLevel, 90);
    }
}

TEST_F(CityLifeTest, AnEntertainmentOutingPaysForTheGuestsAndThePlayer) {
    GameData::currDate = KVDate(2, 17, 0);
    GameData::money = 200;
    const auto evt = PlanNow(G::KVEvent::kEntertainment, {3, 17, 30});
    // Goes straight to the venue: with three guests the steps 1 to 3 are pick-ups, so the venue is
    // step 4.
    SceneParams::allScenes.occuringEvent = G::KVEventData{evt, 4, 30};  // everyone picked up
    GameData::fundamentalLevels.entertainment = 10;
    ArriveAt("MoviesNow");
    ASSERT_EQ(Step(), 4);
    // Four people at $15 make $60: the label counts the three guests, while the price includes the
    // player.
    EXPECT_EQ(TopButtons(),
              (std::vector<std::string>{"Entertainment alone ($15)",
                                        "Entertainment with 3 person(people) ($60)"}));
    Press("Entertainment with 3 person(people) ($60)");
    // $60 for the group, and the reward of "Go to cinema", reached there.
    EXPECT_EQ(GameData::money, 140 + Catalogue().gameObjectives.at(13)->reward);
    EXPECT_EQ(GameData::fundamentalLevels.entertainment, 100);
    EXPECT_EQ(Step(), 5);
    EXPECT_TRUE(Catalogue().gameObjectives.at(13)->IsAttained());  // "Go to cinema"
}

TEST_F(CityLifeTest, AnOutingThatRunsOutOfTimeLetsItsGuestsGoAndClosesTheWindow) {
    GameData::currDate = KVDate(2, 17, 0);
    PlanNow(G::KVEvent::kRestaurant, {3, 17});
    ArriveAtHouseOf(3);
    Press("Pick up");
    Press("Ok");
    ArriveAtHouseOf(17);
    ASSERT_EQ(GuestNames(), std::vector<std::string>{"Elijah"});
    // The reference turns null once the figure is destroyed, which shows that the guest was
    // removed from the scene and not merely from the list.
    const Engine::ObjectRef guest = City().guests.front();
    ASSERT_NE(City().buildingInteractionWindow.Get(), nullptr);
    // One game minute is left, and it passes within the 1.5 seconds run below.
    SceneParams::allScenes.occuringEvent->minLeft = 1;
    Run(1.5);
    EXPECT_FALSE(SceneParams::allScenes.occuringEvent);
    EXPECT_EQ(guest.Get(), nullptr);
    EXPECT_TRUE(City().guests.empty());
    EXPECT_TRUE(SceneParams::city.guests.empty());
    EXPECT_EQ(City().buildingInteractionWindow.Get(), nullptr);
    // Names the first guest of the event and counts the others, although only Elijah had been
    // picked up.
    EXPECT_TRUE(ui_.ShowsText(
        "The event \"Restaurant with Elijah and 1 other person  today at 17:00 \" has failed. As "
        "a result, the level of friendship/romance with each guest has decreased."));
}

// --- taps on townspeople --------------------------------------------------------------------

TEST_F(CityLifeTest, ADistantTownspersonAsksMoveTowardsAndTheDriveEndsBesideHim) {
    Load();
    // Both figures stay valid throughout, since the town is not loaded again in this test.
    Engine::GameObject& far = *City().NPCs.at(0);
    Engine::GameObject& other = *City().NPCs.at(1);
    Tap(far);
    EXPECT_EQ(TopText(), far.name);
    EXPECT_FALSE(Interactions().PanelOpen());
    Press("Move towards");
    ASSERT_TRUE(City().IsDriving());
    Tap(other);  // ignored during the drive
    ui_.Frames();
    // The limit of 90 seconds turns a drive that never ends into a failure instead of a hang.
    for (int frame = 0; frame < 90 * 60 && City().IsDriving(); ++frame)
        ui_.Frames();
    ASSERT_FALSE(City().IsDriving());
    // The extra frame lets the panel opened by the arrival appear.
    ui_.Frames();
    EXPECT_EQ(City().destination.Get(), &far);
    EXPECT_TRUE(Interactions().PanelOpen());
    // The player ends exactly 1 unit away, at talking distance and not on top of the figure.
    EXPECT_NEAR(Engine::Distance(Ground(*City().playerCharacter), Ground(far)), 1, 1e-3f);

    // At hand, the destination opens its panel at once; anyone else asks first.
    ui_.Click(*ui_.Windows().front()->CloseButton());
    ui_.Frames();
    Tap(far);
    ui_.Frames();
    EXPECT_TRUE(Interactions().PanelOpen());
    ui_.Click(*ui_.Windows().front()->CloseButton());
    ui_.Frames();
    Tap(other);
    EXPECT_EQ(TopText(), other.name);
    EXPECT_TRUE(ui_.FindButton("Move towards"));
}

TEST_F(CityLifeTest, NoDriveStartsWhileThePlayerWalksUpAndTalks) {
    // Guests listed here before loading get figures without any outing running.
    SceneParams::city.guests = {Npc(3)};
    Load();
    Engine::GameObject& guest = *City().guests.front();
    Tap(guest);
    Press("Short talk");
    // The lock takes hold with the press, before the player has taken a step.
    EXPECT_FALSE(City().canClickOnBuildings);
    EXPECT_FALSE(City().goToPlaceButton->interactable);
    // Bypasses the disabled button, so GoTo itself has to refuse.
    City().GoTo(Building("BurgerEmpire"));
    EXPECT_FALSE(City().IsDriving());
    Tap(*City().NPCs.front());  // a distant townsperson asks nothing now
    EXPECT_EQ(ui_.FindButton("Move towards"), nullptr);
    // Seven seconds cover both the walk up and the short talk.
    Run(7);
    EXPECT_TRUE(City().canClickOnBuildings);
    EXPECT_TRUE(City().goToPlaceButton->interactable);
    const auto relation = G::GeneralUtils::GetRelationWith(Npc(3));
    // No relation was set up in this test, so it comes from the talk itself; the check guards the
    // access below.
    ASSERT_NE(relation, nullptr);
    EXPECT_EQ(relation->friendLevel, 5);
    City().GoTo(Building("BurgerEmpire"));
    EXPECT_TRUE(City().IsDriving());
}

TEST_F(CityLifeTest, AGuestOpensThePanelWherever) {
    SceneParams::city.guests = {Npc(3)};
    Load();
    // Stops the test before front() is called on an empty list.
    ASSERT_EQ(City().guests.size(), 1u);
    ExpectGuestsAroundPlayer();
    Tap(*City().guests.front());
    ui_.Frames();
    EXPECT_TRUE(Interactions().PanelOpen());
    EXPECT_EQ(ui_.FindButton("Move towards"), nullptr);
}

}  // namespace
