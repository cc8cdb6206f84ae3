// The menu hub: its entries where it opens, the events list and an event's details, the jobs with
// applying and resigning, the goals, the inventory with eating and dropping, and the way back to
// the main menu.
#include <gtest/gtest.h>

#include "General/Job.h"
#include "General/KVEvent.h"
#include "UI/ContainerFill.h"
#include "UI/GameObjectivesWindow.h"
#include "UI/InventoryWindow.h"
#include "UI/JobDetailsWindow.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "engine/ui/Image.h"
#include "game/days/DaysFixture.h"

namespace {

namespace G = Korvani::General;
using G::AdditionalMenusMgr;
using G::GameData;
using G::KVDate;
using Hub = G::AdditionalMenusMgr::HubEntry;

// Fixture for the tests that drive the menus through their button labels. OpenHub loads the scene
// and presses "Menu", so anything a test wants the scene to start with has to be set before it.
// The inventory helpers go through the menus' own window object, which is why they are of use only
// once that window is open.
class MenuHub : public DaysTest::DaysFixture {
  protected:
    void OpenHub() {
        Load();
        Press("Menu");
    }
    // The colour of the topmost list's entry labelled `label`.
    Engine::Color EntryColour(const std::string& label) {
        // A missing label throws with its name, so the test fails with a readable reason instead
        // of dereferencing null.
        Engine::Button* button = ui_.FindButton(label);
        if (button == nullptr)
            throw std::logic_error("no entry " + label);
        return button->gameObject().GetComponent<Engine::Image>()->color;
    }
    Korvani::UI::InventoryWindow& Inventory() { return *Menus().inventoryWindow; }
    std::vector<Engine::GameObject*> Slots() {
        // The entries are fetched anew at each call, so an index means the slot's place after the
        // latest meal or drop, not at opening.
        return Korvani::UI::ContainerFill::Entries(*Inventory().container);
    }
    void PressSlot(std::size_t s) { ui_.Click(*Slots().at(s)->GetComponent<Engine::Button>()); }
};

// House building needs both the scene "House" and the house id -1. Changing either one, as the
// second and third calls do, removes that entry and leaves the others in the same order.
TEST_F(MenuHub, EntriesKeepTheirPlacesAndHouseBuildingIsOnlyAtHome) {
    const std::vector<Hub> home{Hub::Events,    Hub::Jobs,          Hub::Goals,
                                Hub::Inventory, Hub::HouseBuilding, Hub::MainMenu};
    const std::vector<Hub> elsewhere{Hub::Events, Hub::Jobs, Hub::Goals, Hub::Inventory,
                                     Hub::MainMenu};
    EXPECT_EQ(AdditionalMenusMgr::HubEntries("House", -1), home);
    EXPECT_EQ(AdditionalMenusMgr::HubEntries("House", 7), elsewhere);  // a friend's house
    EXPECT_EQ(AdditionalMenusMgr::HubEntries("City", -1), elsewhere);  // "Main Menu" at 4
    OpenHub();
    EXPECT_EQ(TopText(), "Additional Menus");
    EXPECT_EQ(TopButtons(), (std::vector<std::string>{"Events", "Jobs", "Goals", "Inventory",
                                                      "House Building", "Main Menu"}));
    CloseTop();
    // The houses' data and the id are set before OpenHub runs again, because it starts by loading
    // the scene. The same check is then made on real buttons instead of on HubEntries.
    store_->SetString("NPCsHouses", "1;1;1;1;1;1;1;1;1;1");
    G::SceneParams::house.idHouse = 7;
    OpenHub();
    EXPECT_EQ(TopButtons(),
              (std::vector<std::string>{"Events", "Jobs", "Goals", "Inventory", "Main Menu"}));
}

// The list is built from the events when it opens, so the test closes it, plans two events and
// opens it again. An entry names the first guest and counts the others: guests 3 and 17 give
// "Elijah and 1 other person", while a single guest is named alone.
TEST_F(MenuHub, EventsListStartsWithNewEventAndOpensEachEventsDetails) {
    OpenHub();
    Press("Events");
    EXPECT_EQ(TopButtons(), std::vector<std::string>{"New Event"});
    EXPECT_EQ(EntryColour("New Event"), Korvani::UI::Style::kConfirm);
    CloseTop();
    Plan(G::KVEvent::kRestaurant, {3, 17}, KVDate(1, 19, 0));
    Plan(G::KVEvent::kGalantMeal, {5}, KVDate(2, 12, 30));
    Press("Events");
    // With the game on day 1, an event of that day reads "today" and one of day 2 reads "on
    // Tuesday". The texts are compared exactly, including the two spaces before "today".
    EXPECT_EQ(TopButtons(),
              (std::vector<std::string>{"New Event",
                                        "Restaurant with Elijah and 1 other person  today at 19:00",
                                        "Galant meal with William on Tuesday at 12:30"}));
    EXPECT_EQ(EntryColour("Galant meal with William on Tuesday at 12:30"),
              Engine::Color::Rgb(0x61, 0x95, 0xFF));
    Press("Restaurant with Elijah and 1 other person  today at 19:00");
    // Unlike the list entry, the details name both guests. The end shown for this outing of two
    // guests is three hours after its 19:00 start.
    EXPECT_EQ(ui_.TopTexts(),
              (std::vector<std::string>{"Event details",
                                        "Restaurant with Elijah and 1 other person  today at 19:00",
                                        "Guests", "Elijah, Mason", "Estimated end time : 22:00"}));
    // Each close uncovers the window below: details, then list, then hub.
    CloseTop();
    EXPECT_EQ(TopText(), "Events List");
    CloseTop();
    EXPECT_EQ(TopText(), "Additional Menus");
}

// The third job is held, so its entry alone is expected in the confirm colour, checked against the
// chef's primary one.
TEST_F(MenuHub, JobsListShowsEachJobAndTheCurrentOneInGreen) {
    GameData::currentJob = Catalogue().jobs.at(2);
    OpenHub();
    Press("Jobs");
    EXPECT_EQ(TopButtons(),
              (std::vector<std::string>{
                  "Cashier at Burger Empire ($90/day)", "Chef at In Rice ($150/day)",
                  "Manager at Product Value ($200/day)", "Business manager at Enjoy ($300/day)",
                  "HR coordinator at Bowling Club ($400/day)",
                  "IT technician at MoviesNow ($600/day)", "CEO at Macroplay ($800/day)"}));
    EXPECT_EQ(EntryColour("Manager at Product Value ($200/day)"), Korvani::UI::Style::kConfirm);
    EXPECT_EQ(EntryColour("Chef at In Rice ($150/day)"), Korvani::UI::Style::kPrimary);
    Press("CEO at Macroplay ($800/day)");
    // No friend or partner has been added, so both requirements of the job stand at zero: 0/9 and
    // 0/1.
    EXPECT_EQ(ui_.TopTexts(), (std::vector<std::string>{
                                  "CEO", "Macroplay", "From 9h to 17h", "$800", "Requirements",
                                  "Have at least 9 friend(s) of at least 5 star(s)", "0/9",
                                  "Have a boyfriend/girlfriend ", "0/1"}));
    // Neither requirement is met, yet the answer is that the player is already employed: holding a
    // job is reported ahead of unmet conditions.
    Press("Apply");
    EXPECT_EQ(TopText(), AdditionalMenusMgr::kAlreadyEmployedText);
}

// ApplicationOutcome is asked directly, without opening a window, while the relations and the held
// job change between the calls.
TEST_F(MenuHub, ApplyingIsAcceptedOnlyWithEveryConditionMet) {
    const auto& jobs = Catalogue().jobs;
    for (int i = 0; i < 7; ++i)
        Befriend(i, 5);
    // Seven friends of five stars meet the HR coordinator's first condition, not its second.
    EXPECT_EQ(AdditionalMenusMgr::ApplicationOutcome(*jobs.at(4)),
              AdditionalMenusMgr::Application::Rejected);
    EXPECT_EQ(AdditionalMenusMgr::ApplicationOutcome(*jobs.at(0)),
              AdditionalMenusMgr::Application::Accepted);
    // Giving the first friend a romance meets the second condition, the only thing that changes
    // between the rejection above and the acceptance below.
    GameData::relations.front()->romanceRelation =
        std::make_unique<G::RomanceStandardRelation>(true, 50, KVDate(1, 9, 0));
    EXPECT_EQ(AdditionalMenusMgr::ApplicationOutcome(*jobs.at(4)),
              AdditionalMenusMgr::Application::Accepted);
    // The cashier's job was accepted earlier with fewer relations, so only the job now held can
    // explain the different outcome.
    GameData::currentJob = jobs.at(1);
    EXPECT_EQ(AdditionalMenusMgr::ApplicationOutcome(*jobs.at(0)),
              AdditionalMenusMgr::Application::AlreadyEmployed);
}

// The acceptance message can be left by its button or by closing the window, and both ways must
// end on a refreshed list. The whole scenario therefore runs once for each.
TEST_F(MenuHub, AnAcceptedApplicationRefreshesTheListHoweverItsWindowCloses) {
    for (const char* how : {"Ok", "close"}) {
        // The first round leaves a job and two friends behind in shared state. Without this reset
        // the second would open the cashier's job as the one already held.
        GameData::currentJob = nullptr;
        GameData::relations.clear();
        Befriend(3, 1);
        Befriend(4, 2);
        OpenHub();
        Press("Jobs");
        Press("Cashier at Burger Empire ($90/day)");
        // The topmost window is at the front of the list, so the details are taken here, before
        // "Apply" puts a message above them.
        auto& details =
            *ui_.Windows().front()->gameObject().GetComponent<Korvani::UI::JobDetailsWindow>();
        // A condition that is met shows its checkmark in place of its progress. The cashier's job
        // has no second condition to show, so the parent object of that row is hidden.
        EXPECT_TRUE(details.jobCondition1Checkmark->gameObject().ActiveSelf());
        EXPECT_FALSE(details.jobCondition1Progress->gameObject().ActiveSelf());
        EXPECT_FALSE(details.jobCondition2->gameObject().Parent()->ActiveSelf());
        Press("Apply");
        EXPECT_EQ(TopText(), AdditionalMenusMgr::kAcceptedText);
        // The job is already held while the message is still open, so the way it is closed can
        // affect only the windows.
        EXPECT_EQ(GameData::currentJob, Catalogue().jobs.at(0));
        if (std::string(how) == "Ok")
            Press("Ok");
        else
            CloseTop();
        // Frames are run before the windows are looked at, so that work put off to a later frame
        // has been done.
        ui_.Frames();
        EXPECT_EQ(TopText(), "Jobs") << how;
        EXPECT_EQ(EntryColour("Cashier at Burger Empire ($90/day)"), Korvani::UI::Style::kConfirm);
        // The count shows that the details and the message are gone and that refreshing did not
        // leave a second jobs list on the stack.
        EXPECT_EQ(ui_.Windows().size(), 4u) << how;  // jobs, hub, needs bars, action list
    }
}

// The requirements are hidden for the job the player holds. "No" must keep the job and leave the
// details open, since "Resign" is pressed again right after it. "Yes" must clear the job, return
// to the list and give the entry its ordinary colour back.
TEST_F(MenuHub, ResigningAsksFirstAndLeavesThePlayerWithoutAJob) {
    GameData::currentJob = Catalogue().jobs.at(0);
    OpenHub();
    Press("Jobs");
    Press("Cashier at Burger Empire ($90/day)");
    auto& details =
        *ui_.Windows().front()->gameObject().GetComponent<Korvani::UI::JobDetailsWindow>();
    EXPECT_FALSE(details.conditionsZone->ActiveSelf());
    Press("Resign");
    EXPECT_EQ(TopText(), "Are you sure you want to resign?");
    Press("No");
    EXPECT_EQ(GameData::currentJob, Catalogue().jobs.at(0));
    Press("Resign");
    Press("Yes");
    EXPECT_EQ(GameData::currentJob, nullptr);
    EXPECT_EQ(TopText(), "Jobs");
    EXPECT_EQ(EntryColour("Cashier at Burger Empire ($90/day)"), Korvani::UI::Style::kPrimary);
}

// Goal 14 is marked as attained before the window opens. Rows follow the catalogue's order, so it
// is expected in row 14.
TEST_F(MenuHub, GoalsListEveryGoalWithItsProgressionRewardAndTick) {
    GameData::attainedGameObjectives = {Catalogue().gameObjectives.at(14)};
    OpenHub();
    Press("Goals");
    auto& window =
        *ui_.Windows().front()->gameObject().GetComponent<Korvani::UI::GameObjectivesWindow>();
    const auto rows = Korvani::UI::ContainerFill::Entries(*window.container);
    // An assertion that stops the test, because the rows are indexed directly below.
    ASSERT_EQ(rows.size(), 20u);
    // The children of a row are, in order, the goal's text, its progression, its reward and its
    // tick.
    auto text = [&rows](std::size_t row, std::size_t child) {
        return rows[row]->Child(child).GetComponent<Engine::Label>()->text;
    };
    EXPECT_EQ(text(0, 0), "Have a friend of at least 5 stars");
    EXPECT_EQ(text(0, 1), "0/1");
    EXPECT_EQ(text(0, 2), "$200");
    EXPECT_FALSE(rows[0]->Child(3).ActiveSelf());
    EXPECT_EQ(text(14, 0), "Read a book");
    EXPECT_EQ(text(14, 1), "");
    EXPECT_TRUE(rows[14]->Child(3).ActiveSelf());
    EXPECT_EQ(text(18, 1), "0/10");
}

// The inventory starts with 31 articles for 30 slots, so the test can also see the article without
// a slot move up once one is eaten.
TEST_F(MenuHub, InventoryHasThirtySlotsAndEatsUpToAFullFoodBar) {
    const auto hamburger = Catalogue().foodArticles.at(24);  // consumable, 30 food points
    const auto onion = Catalogue().foodArticles.at(0);       // not consumable
    // The food sums below rest on these 30 points, so a changed catalogue stops the test here.
    ASSERT_EQ(hamburger->efficacity, 30);
    GameData::inventory.articles = {hamburger, onion, hamburger};
    for (int i = 0; i < 28; ++i)
        GameData::inventory.articles.push_back(onion);  // 31: the last has no slot
    Needs().food = 80;
    OpenHub();
    Press("Inventory");
    ASSERT_EQ(Slots().size(), 30u);
    auto picture = [this](std::size_t s) {
        return Slots().at(s)->Child(0).GetComponent<Engine::Image>()->picture;
    };
    EXPECT_EQ(picture(0), hamburger->thumbnail);
    EXPECT_EQ(picture(29), onion->thumbnail);
    Korvani::UI::InventoryWindow& window = Inventory();
    // Nothing is selected yet, so the button is hidden. For the onion it is judged by being
    // disabled instead.
    EXPECT_FALSE(window.eatButton->gameObject().ActiveSelf());
    PressSlot(1);
    EXPECT_EQ(window.textPres->text, "Onion");
    EXPECT_FALSE(window.eatButton->interactable);  // an onion is dropped, not eaten
    PressSlot(0);
    EXPECT_EQ(window.textPres->text, "Hamburger");
    EXPECT_EQ(window.imagePres->picture, hamburger->thumbnail);
    Press("Eat");
    EXPECT_FLOAT_EQ(Needs().food, 100);  // 80 + 30 stops at 100
    // Eating removes one article, 31 to 30, and clears the selection, so a slot must be pressed
    // again before the next meal.
    EXPECT_EQ(GameData::inventory.articles.size(), 30u);
    EXPECT_EQ(window.textPres->text, "");
    EXPECT_EQ(picture(29), onion->thumbnail);  // the thirty-first has a slot now
    // 69.5 + 30 stays below the limit, which shows that the fraction is kept when nothing is cut
    // off.
    Needs().food = 69.5f;
    // With the first hamburger gone the onion has moved to slot 0 and the second hamburger from
    // slot 2 to slot 1.
    PressSlot(1);  // the second hamburger
    Press("Eat");
    EXPECT_FLOAT_EQ(Needs().food, 99.5f);
    PressSlot(0);
    Press("Drop");
    // 31 articles less two eaten and one dropped.
    EXPECT_EQ(GameData::inventory.articles.size(), 28u);
}

TEST_F(MenuHub, AnEmptyInventoryShowsThirtyEmptySlots) {
    OpenHub();
    Press("Inventory");
    ASSERT_EQ(Slots().size(), 30u);
    for (Engine::GameObject* slot : Slots())
        EXPECT_EQ(slot->Child(0).GetComponent<Engine::Image>()->picture,
                  Korvani::UI::UIPictures::kTransparent);
    // Pressing an empty slot selects nothing, so there is no name and no button for dropping.
    PressSlot(4);
    EXPECT_FALSE(Inventory().dropButton->gameObject().ActiveSelf());
    EXPECT_EQ(Inventory().textPres->text, "");
}

// The entry only raises the warning. The scene changes after its own button is pressed.
TEST_F(MenuHub, TheMainMenuIsReachedOnlyPastAWarning) {
    OpenHub();
    Press("Main Menu");
    EXPECT_EQ(TopText(), AdditionalMenusMgr::kMainMenuWarning);
    Press("Go to main menu");
    EXPECT_EQ(rt_.scenes.ActiveName(), "MainMenu");
}

TEST_F(MenuHub, HouseBuildingSavesTheHouseAndOpensItsScene) {
    OpenHub();
    const std::string before = GameData::playerHouse;
    // Taking one article out makes the live house differ from the text copied above. If the house
    // were not saved on the way out, the two texts would still be equal.
    Manager().houseRepresenter->houseArticles.pop_back();  // the house as it stands is saved
    Press("House Building");
    EXPECT_EQ(rt_.scenes.ActiveName(), "HouseBuilding");
    EXPECT_NE(GameData::playerHouse, before);
}

}  // namespace
