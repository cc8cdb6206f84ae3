/*
 * Drives the main menu and the gender choice through simulated clicks and frames on an in-memory
 * store, then checks the active scene, the open windows and the stored values. The fixture owns
 * the runtime and keeps a plain pointer to its store, so a test can seed a save before the menu
 * opens and compare the store afterwards. Seeding comes before loading, because the menu reads the
 * store to decide which buttons to offer. GameParams, GameData and SceneParams hold static state
 * that outlives a test, so the tests set the parts they depend on themselves.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "General/ChooseGenderMgr.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameScenes.h"
#include "General/MainMenuMgr.h"
#include "General/SaveFormatError.h"
#include "General/SceneParams.h"
#include "UI/SceneCanvas.h"
#include "engine/MemoryStore.h"
#include "engine/Random.h"
#include "game/GameTestSupport.h"
#include "game/ui/UITestDriver.h"

namespace {

namespace G = Korvani::General;
using G::MainMenuMgr;

// A separator at the end adds no entry, while two in a row give an empty one: "1;2;" splits into
// {"1", "2"} and "1;;2" into {"1", "", "2"}.
std::vector<std::string> SplitPlan(const std::string& plan) {
    std::vector<std::string> entries;
    std::stringstream in(plan);
    for (std::string entry; std::getline(in, entry, ';');)
        entries.push_back(entry);
    return entries;
}

// An empty entry counts towards the 50 and then fails the template check, so a plan with a doubled
// separator is refused even when its count is right.
bool IsHousePlan(const std::string& plan) {
    const auto entries = SplitPlan(plan);
    if (entries.size() != 50)
        return false;
    for (const auto& e : entries) {
        if (e != "1" && e != "2" && e != "3")
            return false;
    }
    return true;
}

// The game's scenes on an in-memory store. The house and character creation builders are
// replaced by empty scenes: only the way there is under test.
class MainMenuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto memory = std::make_unique<Engine::MemoryStore>();
        // The raw pointer is taken before the move, as the unique_ptr is empty afterwards. The
        // runtime owns the store, so the pointer is good only while the runtime keeps it.
        store = memory.get();
        rt.SetStore(std::move(memory));
        Korvani::RegisterGameScenes(rt.scenes, KorvaniTest::Content());
        // These two calls must follow RegisterGameScenes: a later registration under the same name
        // takes the place of the earlier one.
        rt.scenes.Register("House", [](Engine::Scene&) {});
        rt.scenes.Register("CharacterCust", [](Engine::Scene&) {});
        G::GameParams::gameParams = nullptr;
        G::SceneParams::mainMenu.pendingMessage.clear();
    }
    void TearDown() override { G::GameParams::gameParams = nullptr; }

    // Seeds the store as it stands after the privacy question was answered. The session flag
    // starts as "false"; with a game, WriteNewGame then turns it to "true", which is what makes
    // the menu offer Continue.
    void Accepted(bool withGame) {
        store->SetString("PrivacyAccepted", "true");
        store->SetString("PlayingSession", "false");
        store->SetString("NPCsHouses", MainMenuMgr::GenerateNPCsHouses());
        if (withGame) {
            KorvaniTest::Publish();
            G::GameData::WriteNewGame(*store, {G::Gender::Female, 0, {1, 1, 1}});
        }
    }
    // Loads the main menu; its store-page opener records instead of starting a browser.
    MainMenuMgr& OpenMainMenu(bool opens = true) {
        rt.scenes.LoadNow("MainMenu");
        MainMenuMgr& mgr = Menu();
        // Set after the load, because the component exists only once the scene is built. Each load
        // of the menu builds a new one, so a menu reached by a scene change doesn't have this
        // recorder.
        mgr.openAddress = [this, opens](const std::string& address) {
            opened.push_back(address);
            return opens;
        };
        driver.Frames();
        return mgr;
    }
    // Looks the component up on every call, since a scene change replaces it. Nothing is checked
    // on the way, so the main menu must be the active scene.
    MainMenuMgr& Menu() {
        return *rt.scenes.Active()->Find("MainMenuMgr")->GetComponent<MainMenuMgr>();
    }
    std::string Scene() const { return rt.scenes.ActiveName(); }

    Engine::Runtime rt;
    Engine::MemoryStore* store = nullptr;
    KorvaniTest::UITestDriver driver{rt};
    std::vector<std::string> opened;
};

TEST_F(MainMenuTest, FirstStartAsksForThePrivacyAcceptanceBeforeAnything) {
    MainMenuMgr& menu = OpenMainMenu();
    for (const auto& button : {menu.newGameButton, menu.continueGameButton, menu.rateButton}) {
        EXPECT_FALSE(button->gameObject().ActiveSelf());
    }
    ASSERT_EQ(driver.Windows().size(), 1u);
    EXPECT_EQ(driver.TopTexts(), std::vector<std::string>{MainMenuMgr::kPrivacyText});
    // Without a close button the question can't be dismissed, only answered.
    EXPECT_EQ(driver.Windows()[0]->CloseButton(), nullptr);

    // Reading the text is no answer: each press opens the address again, and the question stays
    // open with nothing stored.
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(driver.ClickLabelled("Read"));
    EXPECT_EQ(opened, std::vector<std::string>(3, MainMenuMgr::PrivacyAddress()));
    EXPECT_EQ(driver.Windows().size(), 1u);
    EXPECT_TRUE(store->Values().empty());

    ASSERT_TRUE(driver.ClickLabelled("Accept"));
    EXPECT_TRUE(driver.Windows().empty());
    EXPECT_EQ(store->GetString("PrivacyAccepted"), "true");
    EXPECT_EQ(store->GetString("PlayingSession"), "false");
    // Accepting also draws the house plan, so it exists before the first game is started.
    EXPECT_TRUE(IsHousePlan(store->GetString("NPCsHouses")));
    EXPECT_TRUE(menu.newGameButton->gameObject().ActiveSelf());
    EXPECT_FALSE(menu.continueGameButton->interactable);
    // SetUp left this null, so the value can only have come from the menu.
    EXPECT_NE(G::GameParams::gameParams, nullptr);

    // No game yet: straight to the gender choice.
    ASSERT_TRUE(driver.ClickLabelled("New game"));
    EXPECT_EQ(Scene(), "Gender");
}

TEST_F(MainMenuTest, AnAcceptanceThatCannotBeStoredLeavesTheQuestionOpen) {
    OpenMainMenu();
    // Lets one write through and fails the next. Accepting stores several values, so the failure
    // falls in the middle and shows whether the first write is undone.
    store->FailAfterWrites(1);
    ASSERT_TRUE(driver.ClickLabelled("Accept"));
    EXPECT_TRUE(store->Values().empty());  // the one transaction rolled back
    // The message lies on top of the privacy question, which is still open beneath it.
    ASSERT_EQ(driver.Windows().size(), 2u);
    // rfind with position 0 can match only at the start, so this checks the beginning of the text
    // and leaves the rest free.
    EXPECT_EQ(driver.TopTexts()[0].rfind("Your acceptance could not be saved", 0), 0u);
    EXPECT_FALSE(Menu().newGameButton->gameObject().ActiveSelf());
    ASSERT_TRUE(driver.ClickLabelled("Ok"));
    // The failure set above happens once, so this second attempt goes through without resetting
    // the store.
    ASSERT_TRUE(driver.ClickLabelled("Accept"));
    EXPECT_EQ(store->GetString("PrivacyAccepted"), "true");
}

TEST_F(MainMenuTest, HousePlanHoldsFiftyHousesOfTheThreeTemplates) {
    std::set<std::string> seen;
    // Fixed seeds keep the test repeatable. Together they give 150 entries, among which each of
    // the three templates has to turn up at least once.
    for (std::uint64_t seed : {1u, 7u, 42u}) {
        Engine::Random random(seed);
        const std::string plan = MainMenuMgr::GenerateNPCsHouses(random);
        EXPECT_TRUE(IsHousePlan(plan)) << plan;
        for (const auto& e : SplitPlan(plan))
            seen.insert(e);
    }
    EXPECT_EQ(seen, (std::set<std::string>{"1", "2", "3"}));
    // A new game keeps the plan.
    Accepted(false);
    const std::string plan = store->GetString("NPCsHouses");
    KorvaniTest::Publish();
    G::GameData::WriteNewGame(*store, {G::Gender::Male, 0, {1, 1, 1}});
    EXPECT_EQ(store->GetString("NPCsHouses"), plan);
}

TEST_F(MainMenuTest, NewGameWarnsBeforeOverwritingASavedGame) {
    Accepted(true);
    OpenMainMenu();
    EXPECT_TRUE(Menu().continueGameButton->interactable);
    ASSERT_TRUE(driver.ClickLabelled("New game"));
    EXPECT_EQ(driver.TopTexts(), std::vector<std::string>{MainMenuMgr::kOverwriteText});
    // Only the warning is open here, so index 0 is that window.
    driver.Click(*driver.Windows()[0]->CloseButton());  // cancels
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_TRUE(driver.Windows().empty());
    ASSERT_TRUE(driver.ClickLabelled("New game"));
    ASSERT_TRUE(driver.ClickLabelled("Proceed"));
    EXPECT_EQ(Scene(), "Gender");
    // The flag is still the one the seeded game left: neither the warning nor Proceed touches the
    // save.
    EXPECT_EQ(store->GetString("PlayingSession"), "true");  // nothing written yet
}

// A session flag of the wrong kind cannot be read: the game it may stand for is kept safe.
TEST_F(MainMenuTest, AnUnreadableSessionFlagStillWarnsBeforeANewGame) {
    Accepted(true);
    // Replaces the text under this key with an integer, so reading it as text fails. The menu must
    // then act as if a game existed.
    store->SetInt("PlayingSession", 1);
    OpenMainMenu();
    ASSERT_TRUE(driver.ClickLabelled("New game"));
    EXPECT_EQ(driver.TopTexts(), std::vector<std::string>{MainMenuMgr::kOverwriteText});
    // The unreadable flag is handled inside the menu and isn't reported as an error.
    EXPECT_EQ(rt.ErrorCount(), 0);
}

TEST_F(MainMenuTest, ContinueLoadsTheLastSaveNotTheGameInMemory) {
    Accepted(true);
    OpenMainMenu();
    // Memory is made to differ from the save. Continue has to bring back 350 and -1, the values of
    // the new game that Accepted wrote, in place of 12345 and 7.
    G::GameData::money = 12345;
    G::SceneParams::house.idHouse = 7;
    ASSERT_TRUE(driver.ClickLabelled("Continue"));
    EXPECT_EQ(Scene(), "House");
    EXPECT_EQ(G::GameData::money, 350);
    EXPECT_EQ(G::SceneParams::house.idHouse, -1);
    EXPECT_TRUE(G::SceneParams::allScenes.sleptOrWorkedOrDied);
}

TEST_F(MainMenuTest, ContinueWithADamagedSaveStaysAndSaysSo) {
    Accepted(true);
    store->SetString("Date", "not a date");
    // Taken after the damage, so the comparison at the end covers the damaged date too: neither
    // opening the menu nor pressing Continue may repair or remove it.
    const auto before = store->Values();
    OpenMainMenu();
    ASSERT_TRUE(driver.ClickLabelled("Continue"));
    EXPECT_EQ(Scene(), "MainMenu");
    ASSERT_EQ(driver.Windows().size(), 1u);
    EXPECT_EQ(driver.TopTexts()[0],
              "Your saved game could not be read. It has been left as it was.");
    EXPECT_EQ(store->Values(), before);
}

// Content that failed its checks at load: the menu says so in plain words and offers no game,
// so nothing is written over the saved game.
TEST_F(MainMenuTest, AContentFaultShowsAtTheMainMenuWithNoGameToPlay) {
    auto broken = std::make_shared<G::GameContent>();
    broken->problem = "content/houses.json: playerInitialHouse: no furniture article has id 93";
    // Registers every scene again with the faulty content, which also undoes the fixture's empty
    // house scene. That's why it is registered once more below.
    Korvani::RegisterGameScenes(rt.scenes, broken);
    rt.scenes.Register("House", [](Engine::Scene&) {});
    Accepted(true);
    const auto before = store->Values();
    MainMenuMgr& menu = OpenMainMenu();
    EXPECT_EQ(driver.TopTexts(), std::vector<std::string>{MainMenuMgr::kContentFaultText});
    EXPECT_FALSE(menu.newGameButton->interactable);
    EXPECT_FALSE(menu.continueGameButton->interactable);
    // A null catalogue is also the state in which the scenes of a game lead back to the menu.
    EXPECT_EQ(G::GameParams::gameParams, nullptr);
    EXPECT_EQ(store->Values(), before);
}

TEST_F(MainMenuTest, RateOpensTheStorePageOrGivesItsAddress) {
    Accepted(false);
    OpenMainMenu();
    ASSERT_TRUE(driver.ClickLabelled("Rate"));
    EXPECT_EQ(opened, std::vector<std::string>{MainMenuMgr::StoreAddress()});
    EXPECT_TRUE(driver.Windows().empty());

    // An opener that returns false stands for a browser that couldn't be started. The menu must
    // then show the address in a window so the player can still use it.
    Menu().openAddress = [](const std::string&) { return false; };
    ASSERT_TRUE(driver.ClickLabelled("Rate"));
    ASSERT_EQ(driver.Windows().size(), 1u);
    EXPECT_NE(driver.TopTexts()[0].find(MainMenuMgr::StoreAddress()), std::string::npos);
}

TEST_F(MainMenuTest, ScenesOfAGameOpenTheMainMenuWithoutACatalogue) {
    for (const char* name : {"City", "HouseBuilding"}) {
        SCOPED_TRACE(name);
        // Cleared on each pass, because the main menu that the previous pass ended in can fill it.
        G::GameParams::gameParams = nullptr;
        rt.scenes.LoadNow(name);
        driver.Frames();
        EXPECT_EQ(Scene(), "MainMenu");
    }
    // The fixture's empty house scene would simply stay open, so the real builder is put back to
    // test its way out to the menu.
    Korvani::RegisterGameScenes(rt.scenes, KorvaniTest::Content());  // the real house scene
    G::GameParams::gameParams = nullptr;
    rt.scenes.LoadNow("House");
    driver.Frames();
    EXPECT_EQ(Scene(), "MainMenu");
}

TEST_F(MainMenuTest, ASceneThatFailsToStartLeadsBackToTheMainMenuWithAMessage) {
    Accepted(false);
    // The builder throws after it has already created an object, so a partly built scene has to be
    // given up as well.
    rt.scenes.Register("Broken", [](Engine::Scene& scene) {
        scene.CreateObject("Half built");
        throw G::SaveFormatError("PlayerHouse", "no floor");
    });
    rt.scenes.LoadNow("Broken");
    driver.Frames(2);
    EXPECT_EQ(Scene(), "MainMenu");
    ASSERT_EQ(driver.Windows().size(), 1u);
    // plain words; the parser's text goes to stderr only
    EXPECT_EQ(driver.TopTexts()[0],
              "Sorry, this place could not be opened: your saved game could not be read. You "
              "are back at the main menu.");
    // The message travels to the menu through this static field. It is emptied once shown, so the
    // next visit to the menu doesn't repeat it.
    EXPECT_TRUE(G::SceneParams::mainMenu.pendingMessage.empty());
    EXPECT_EQ(rt.ErrorCount(), 0);  // a damaged save is no programming error
}

// Fails in its first update.
class FailingComponent : public Engine::ComponentOf<FailingComponent> {
  public:
    // A logic_error counts as a programming error, unlike the SaveFormatError of the test above,
    // and leads to a different message.
    void Update() override { throw std::logic_error("a broken rule"); }
};

TEST_F(MainMenuTest, ASceneThatFailsWhileItRunsLeadsBackToTheMainMenuWithAMessage) {
    Accepted(false);
    // Replacing the handler doesn't stop the counting: ErrorCount still reaches 1 below.
    rt.onError = [](const std::string&, const std::string&) {};  // reported, and seen here
    rt.scenes.Register("Failing", [](Engine::Scene& scene) {
        scene.CreateObject("Controller").AddComponent<FailingComponent>();
    });
    rt.scenes.LoadNow("Failing");
    driver.Frames(2);
    EXPECT_EQ(Scene(), "MainMenu");
    ASSERT_EQ(driver.Windows().size(), 1u);
    EXPECT_EQ(driver.TopTexts()[0],
              "Sorry, something went wrong here. You are back at the main menu; your game is as it "
              "was after your last night's sleep.");
    EXPECT_EQ(rt.ErrorCount(), 1);  // a programming error, reported once
}

TEST_F(MainMenuTest, GenderToggleConfirmAndBack) {
    struct Case {
        std::vector<std::string> presses;
        G::Gender expected;
    };
    // There are two genders, so either arrow flips the choice. Starting at Male, "<", "<", ">"
    // goes Female, Male, Female.
    const Case cases[] = {
        {{}, G::Gender::Male},
        {{"<"}, G::Gender::Female},
        {{">", "<"}, G::Gender::Male},
        {{"<", "<", ">"}, G::Gender::Female},
    };
    for (const Case& c : cases) {
        rt.scenes.LoadNow("Gender");
        driver.Frames();
        auto& mgr =
            *rt.scenes.Active()->Find("ChooseGenderMgr")->GetComponent<G::ChooseGenderMgr>();
        // Every load starts at Male again, whatever the previous case confirmed.
        EXPECT_EQ(mgr.gender->text, "Male");
        for (const auto& press : c.presses)
            ASSERT_TRUE(driver.ClickLabelled(press));
        // Preset so that Confirm has to write both fields: clothingStore must change from true to
        // false, and a Female result can't be left over from here.
        G::SceneParams::characterCust = {G::Gender::Male, true};
        ASSERT_TRUE(driver.ClickLabelled("Confirm"));
        EXPECT_EQ(Scene(), "CharacterCust");
        EXPECT_EQ(G::SceneParams::characterCust.gender, c.expected);
        EXPECT_FALSE(G::SceneParams::characterCust.clothingStore);
    }
    rt.scenes.LoadNow("Gender");
    ASSERT_TRUE(driver.ClickLabelled("Back"));
    EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
