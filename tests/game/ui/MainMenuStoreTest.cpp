// The main menu on the game's real store in a real folder: whatever state the saved game's file
// is in, the menu opens, says in plain words what is wrong, and a game can still be started.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <memory>
#include <string>

#include "General/GameParams.h"
#include "General/GameScenes.h"
#include "General/InstallationKeys.h"
#include "General/MainMenuMgr.h"
#include "General/SceneParams.h"
#include "engine/DataFolderStore.h"
#include "engine/SqliteStore.h"
#include "engine/StoreTestSupport.h"
#include "game/GameTestSupport.h"
#include "game/ui/UITestDriver.h"

namespace {

namespace G = Korvani::General;
namespace fs = std::filesystem;
using G::MainMenuMgr;

constexpr const char* kDamagedText =
    "Your saved game could not be read: the saved game file is damaged. It has been left as it "
    "was. It will be kept beside the new saved game, under a name that says it is damaged.";

class MainMenuStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        G::GameParams::gameParams = nullptr;
        G::SceneParams::mainMenu.pendingMessage.clear();
    }
    void TearDown() override { G::GameParams::gameParams = nullptr; }

    fs::path StoreFile() const { return dir.Path() / Engine::SqliteStore::kFileName; }
    // An accepted installation with a game, in the file's main pages.
    void WriteSavedGame() const {
        Engine::SqliteStore store(dir.Str());
        Engine::WriteScope scope(store);
        store.SetString("PrivacyAccepted", "true");
        store.SetString("PlayingSession", "true");
        store.SetString("PlayerHouse", std::string(3000, 'h'));
        scope.Commit();
    }
    // The game's store on the folder, and the main menu on it.
    void OpenMainMenu() {
        rt.SetStore(std::make_unique<Engine::DataFolderStore>(
            dir.Str(), &G::InstallationKeys::WriteIntoFreshStore));
        Korvani::RegisterGameScenes(rt.scenes, KorvaniTest::Content());
        rt.scenes.Register("CharacterCust", [](Engine::Scene&) {});
        rt.scenes.LoadNow("MainMenu");
        menu = rt.scenes.Active()->Find("MainMenuMgr")->GetComponent<MainMenuMgr>();
        menu->openAddress = [](const std::string&) { return true; };
        driver.Frames();
    }
    std::string TopText() const {
        const auto texts = driver.TopTexts();
        return texts.empty() ? "" : texts.front();
    }
    bool Playable() const {
        return menu->newGameButton->interactable || menu->continueGameButton->interactable;
    }
    bool SetAside() const {
        for (const auto& entry : fs::directory_iterator(dir.Path())) {
            if (entry.path().filename().string().rfind(Engine::DataFolderStore::kDamagedPrefix,
                                                       0) == 0)
                return true;
        }
        return false;
    }

    StoreTest::TempDir dir;
    Engine::Runtime rt;
    KorvaniTest::UITestDriver driver{rt};
    MainMenuMgr* menu = nullptr;
};

// A header intact and the table's page damaged, or a file that is no database at all: the menu
// says so above the privacy question, and "Accept" then "New game" start afresh, the damaged
// file kept.
TEST_F(MainMenuStoreTest, AnUnreadableSaveIsToldAndANewGameCanStillBeStarted) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"damaged table page",
         [this] {
             WriteSavedGame();
             std::string bytes = StoreTest::ReadBytes(StoreFile());
             bytes.replace(4096, 4096, std::string(4096, '\x5a'));
             StoreTest::WriteBytes(StoreFile(), bytes);
         }},
        {"not a database", [this] { StoreTest::WriteBytes(StoreFile(), std::string(5000, 'G')); }},
    };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        StoreTest::TempDir fresh;
        std::swap(dir, fresh);
        damage();
        const std::string damaged = StoreTest::ReadBytes(StoreFile());
        OpenMainMenu();
        EXPECT_EQ(TopText(), kDamagedText);
        EXPECT_EQ(rt.ErrorCount(), 0);
        EXPECT_FALSE(menu->newGameButton->gameObject().ActiveSelf());
        ASSERT_TRUE(driver.ClickLabelled("Ok"));
        EXPECT_EQ(TopText(), MainMenuMgr::kPrivacyText);
        EXPECT_TRUE(StoreTest::ReadBytes(StoreFile()) == damaged);  // left as it was

        ASSERT_TRUE(driver.ClickLabelled("Accept"));
        EXPECT_TRUE(SetAside());
        EXPECT_FALSE(menu->continueGameButton->interactable);
        ASSERT_TRUE(driver.ClickLabelled("New game"));
        EXPECT_EQ(rt.scenes.ActiveName(), "Gender");
        EXPECT_EQ(rt.Store().GetString("PlayingSession"), "false");
        rt.scenes.LoadNow("MainMenu");  // lets go of the store's scene before the next case
        rt.SetStore(nullptr);
    }
}

// Another game process plays on the folder: the menu says so, offers nothing that would play,
// and writes nothing.
TEST_F(MainMenuStoreTest, ASecondGameOnTheFolderPlaysAndWritesNothing) {
    WriteSavedGame();
    Engine::DataFolderStore first(dir.Str());
    const std::string before = StoreTest::ReadBytes(StoreFile());
    OpenMainMenu();
    EXPECT_EQ(TopText(), MainMenuMgr::kInUseText);
    EXPECT_TRUE(menu->newGameButton->gameObject().ActiveSelf());
    EXPECT_FALSE(Playable());
    EXPECT_TRUE(menu->rateButton->interactable);
    ASSERT_TRUE(driver.ClickLabelled("Ok"));
    EXPECT_TRUE(driver.Windows().empty());  // no privacy question either
    EXPECT_TRUE(StoreTest::ReadBytes(StoreFile()) == before);
    EXPECT_EQ(rt.ErrorCount(), 0);
}

// Another program holds the write lock: the acceptance waits a moment, says why it could not be
// saved, and goes through once the lock is gone.
TEST_F(MainMenuStoreTest, AnAcceptanceBlockedByAnotherProgramIsToldAndCanBeRetried) {
    { Engine::SqliteStore create(dir.Str()); }
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(StoreFile().c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    OpenMainMenu();
    ASSERT_TRUE(driver.ClickLabelled("Accept"));
    EXPECT_EQ(TopText(),
              "Your acceptance could not be saved: another program is using the saved game. "
              "Please try again.");
    ASSERT_TRUE(driver.ClickLabelled("Ok"));
    sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    ASSERT_TRUE(driver.ClickLabelled("Accept"));
    EXPECT_TRUE(driver.Windows().empty());
    EXPECT_EQ(rt.Store().GetString("PrivacyAccepted"), "true");
}

}  // namespace
