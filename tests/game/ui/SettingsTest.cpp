// The settings: kept under their own keys, applied at once, a damaged value read as its default.
#include <gtest/gtest.h>

#include "CharacterCust/CharacterCustData.h"
#include "General/FundamentalLevelsMgr.h"
#include "General/GameScenes.h"
#include "General/GameSettings.h"
#include "General/MainMenuMgr.h"
#include "General/SceneParams.h"
#include "UI/FundamentalLevelsUI.h"
#include "UI/SettingsWindow.h"
#include "engine/MemoryStore.h"
#include "engine/SilentSound.h"
#include "game/GameTestSupport.h"
#include "game/ui/UITestDriver.h"

namespace {

namespace G = Korvani::General;
using G::GameSettings;

// One stored setting to spoil. The value is ignored when asText is set, and name is the wording by
// which the player is told about the setting.
struct DamagedCase {
    const char* key;
    bool asText;  // stored as a text instead of an integer
    int value;
    const char* name;
};

class DamagedSetting : public ::testing::TestWithParam<DamagedCase> {};

// Writes good settings, spoils one key and reads them back, so a single bad value must not drag
// the others to their defaults.
TEST_P(DamagedSetting, ReadsAsItsDefaultAndIsNamed) {
    const DamagedCase& c = GetParam();
    Engine::MemoryStore store;
    GameSettings stored;
    stored.interfaceScale = 130;
    stored.volume = 20;
    stored.muted = true;
    stored.Write(store);
    // Overwrites after Write, so exactly one key is damaged.
    if (c.asText)
        store.SetString(c.key, "loud");
    else
        store.SetInt(c.key, c.value);
    std::vector<std::string> damaged;
    const GameSettings read = GameSettings::Read(store, &damaged);
    EXPECT_EQ(damaged, std::vector<std::string>{c.name});
    // The damaged one is its default, the others as stored.
    GameSettings expected = stored;
    const GameSettings defaults;
    const std::string key = c.key;
    // Puts back the default of the setting whose key was spoiled. The last branch takes the one
    // key not compared by name, the needs panel.
    if (key == GameSettings::kInterfaceScale)
        expected.interfaceScale = defaults.interfaceScale;
    else if (key == GameSettings::kVolume)
        expected.volume = defaults.volume;
    else if (key == GameSettings::kMuted)
        expected.muted = defaults.muted;
    else if (key == GameSettings::kFullscreen)
        expected.fullscreen = defaults.fullscreen;
    else
        expected.needsPanelOpen = defaults.needsPanelOpen;
    EXPECT_EQ(read, expected);
}

// The text cases have the wrong type. The integer cases have the right type but a value out of
// range: a size of 400 or 79, a volume of -1, and on/off settings holding 2 or 7.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedSetting,
    ::testing::Values(DamagedCase{GameSettings::kInterfaceScale, false, 400, "interface size"},
                      DamagedCase{GameSettings::kInterfaceScale, false, 79, "interface size"},
                      DamagedCase{GameSettings::kVolume, true, 0, "volume"},
                      DamagedCase{GameSettings::kVolume, false, -1, "volume"},
                      DamagedCase{GameSettings::kMuted, false, 2, "sound"},
                      DamagedCase{GameSettings::kFullscreen, true, 0, "screen"},
                      DamagedCase{GameSettings::kNeedsPanelOpen, false, 7, "needs panel"}));

TEST(GameSettings, AStoreWithoutSettingsReadsTheDefaultsAndAWriteReadsBack) {
    Engine::MemoryStore store;
    std::vector<std::string> damaged;
    EXPECT_EQ(GameSettings::Read(store, &damaged), GameSettings{});
    // A missing key is no damage: it reads as its default and isn't named.
    EXPECT_TRUE(damaged.empty());
    // The fields are in the order fullscreen, interface scale, volume, muted, needs panel open.
    GameSettings changed{true, 150, 0, true, false};
    changed.Write(store);
    EXPECT_EQ(GameSettings::Read(store), changed);
    EXPECT_EQ(store.Values().size(), 5u);  // under their own keys, nothing else
}

TEST(GameSettings, AtTheStartTheyApplyAndTheMainMenuIsToldOfADamagedOne) {
    Engine::Runtime rt;
    auto memory = std::make_unique<Engine::MemoryStore>();
    GameSettings{true, 120, 30, false, true}.Write(*memory);
    // Spoils the sound setting after the good write and before the store is moved into the
    // runtime.
    memory->SetString(GameSettings::kMuted, "yes");
    rt.SetStore(std::move(memory));
    G::SceneParams::mainMenu.pendingMessage.clear();
    GameSettings::LoadAtStart(rt);
    EXPECT_TRUE(rt.screen.fullscreen);
    // Sizes and volumes are stored as percentages and applied as fractions, so 120 becomes 1.2 and
    // 30 becomes 0.3.
    EXPECT_FLOAT_EQ(rt.ui.interfaceScale, 1.2f);
    const auto& sound = dynamic_cast<const Engine::SilentSound&>(rt.Sound());
    EXPECT_FLOAT_EQ(sound.Volume(), 0.3f);
    EXPECT_FALSE(sound.Muted());
    EXPECT_EQ(G::SceneParams::mainMenu.pendingMessage,
              "Some of your settings could not be read, so they are back to their defaults "
              "(sound). You can change them again under Settings.");
    // The message is static and would otherwise show up in the main menu of a later test.
    G::SceneParams::mainMenu.pendingMessage.clear();
}

// The main menu's "Settings" window on an in-memory store.
class SettingsWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        auto memory = std::make_unique<Engine::MemoryStore>();
        store = memory.get();
        // With the privacy question already answered, the menu opens with its buttons and Settings
        // can be pressed.
        store->SetString("PrivacyAccepted", "true");
        store->SetString("PlayingSession", "false");
        rt.SetStore(std::move(memory));
        Korvani::RegisterGameScenes(rt.scenes, KorvaniTest::Content());
        G::SceneParams::mainMenu.pendingMessage.clear();
        rt.scenes.LoadNow("MainMenu");
        driver.Frames();
        ASSERT_TRUE(driver.ClickLabelled("Settings"));
        driver.Frames();
    }
    // Clears the static game state that the menu and the house scene leave behind, so later tests
    // don't start with it.
    void TearDown() override {
        G::GameParams::gameParams = nullptr;
        G::GameData::Assign({});
    }
    // The cast is not checked, so call this only while the settings window is the topmost one.
    Korvani::UI::SettingsWindow& Window() {
        return *dynamic_cast<Korvani::UI::SettingsWindow*>(driver.Windows().front());
    }
    const Engine::SilentSound& Sound() const {
        return dynamic_cast<const Engine::SilentSound&>(rt.Sound());
    }

    Engine::Runtime rt;
    Engine::MemoryStore* store = nullptr;
    KorvaniTest::UITestDriver driver{rt};
};

TEST_F(SettingsWindowTest, EveryPressAppliesAtOnceAndIsKept) {
    // Nothing has been stored yet, so the window must open on the defaults.
    EXPECT_EQ(Window().Settings(), GameSettings{});
    for (const char* press : {"Full screen", "Muted", "Hidden"})
        ASSERT_TRUE(driver.ClickLabelled(press)) << press;
    driver.Click(*Window().largerButton);
    driver.Click(*Window().quieterButton);
    EXPECT_TRUE(rt.screen.fullscreen);
    EXPECT_FLOAT_EQ(rt.ui.interfaceScale, 1.1f);
    EXPECT_FLOAT_EQ(Sound().Volume(), 0.7f);
    EXPECT_TRUE(Sound().Muted());
    // Read from the store while the window is still open: a setting is kept at its press and
    // doesn't wait for Done.
    EXPECT_EQ(GameSettings::Read(*store), (GameSettings{true, 110, 70, true, false}));
    EXPECT_EQ(Window().scaleText->text, "110%");
    ASSERT_TRUE(driver.ClickLabelled("Done"));
    EXPECT_TRUE(driver.Windows().empty());
}

TEST_F(SettingsWindowTest, TheStepsStopAtTheirEnds) {
    // More clicks than there are steps, so the extra ones must do nothing and not push the size
    // past its limit.
    for (int i = 0; i < 10; ++i)
        driver.Click(*Window().largerButton);  // a disabled button takes no click
    EXPECT_EQ(Window().Settings().interfaceScale, GameSettings::kLargestScale);
    EXPECT_FALSE(Window().largerButton->interactable);
    for (int i = 0; i < 12; ++i)
        driver.Click(*Window().louderButton);
    EXPECT_EQ(Window().Settings().volume, 100);
    EXPECT_FALSE(Window().louderButton->interactable);
    // Only the button at its end is disabled, so the player can always go back.
    EXPECT_TRUE(Window().quieterButton->interactable);
}

TEST_F(SettingsWindowTest, AStoreThatCannotBeWrittenSaysSoOnceAndTheSettingStillApplies) {
    // Makes the very next write fail. The setting is still applied to the running game, only not
    // kept.
    store->FailAfterWrites(0);
    ASSERT_TRUE(driver.ClickLabelled("Full screen"));
    EXPECT_TRUE(rt.screen.fullscreen);
    ASSERT_EQ(driver.Windows().size(), 2u);
    EXPECT_EQ(driver.TopTexts()[0].rfind(Korvani::UI::SettingsWindow::kUnsavedText, 0), 0u);
    ASSERT_TRUE(driver.ClickLabelled("Ok"));
    // The failure has to be set again, as it happens once. This second one passes without a
    // message, leaving only the settings window open.
    store->FailAfterWrites(0);
    ASSERT_TRUE(driver.ClickLabelled("Windowed"));
    EXPECT_EQ(driver.Windows().size(), 1u);  // said once
    EXPECT_FALSE(rt.screen.fullscreen);
}

TEST_F(SettingsWindowTest, TheNeedsPanelOfTheNextDayFollowsTheSetting) {
    ASSERT_TRUE(driver.ClickLabelled("Hidden"));
    // The house scene needs game data and a character, which this menu-only fixture hasn't set up.
    KorvaniTest::ResetGameData();
    G::GameData::characterCust =
        Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
    rt.scenes.LoadNow("House");
    driver.Frames();
    // A scene that can't start leads back to the main menu, so the name is checked first and the
    // pending message is printed to help find the cause.
    ASSERT_EQ(rt.scenes.ActiveName(), "House") << G::SceneParams::mainMenu.pendingMessage;
    const Engine::GameObject* manager = rt.scenes.Active()->Find("House Manager");
    ASSERT_NE(manager, nullptr);
    const auto* needs = manager->GetComponent<G::FundamentalLevelsMgr>();
    // Both pointers are checked before the panel is reached through them.
    ASSERT_TRUE(needs != nullptr && needs->FLUI);
    EXPECT_FALSE(needs->FLUI->FLPanel->ActiveSelf());  // only the button that opens it shows
}

}  // namespace
