/*
 * Walks through the game by script and checks the size rules at each stop. Tests that need a
 * certain situation write it into the store before StartAtMainMenu, then reach it through the same
 * clicks and taps a player would use. Steps build on one another, so a window left open or a wait
 * cut short affects what follows. The expect-text and expect-scene steps confirm that the intended
 * screen is up before it is measured.
 */
#include "render/ScreenRulesFixture.h"

// Every screen of the game, upright on a phone (720x1280), on the smallest landscape screen
// (1280x720), on a desktop (1920x1080) and on a large one (2560x1440).

namespace RenderTest {
namespace {

// Leaves the store empty, so the game starts with the privacy window and New game leads through
// character creation. Settings must be closed with Done before New game is clicked.
TEST_P(ScreenRulesTest, FromAFirstStartToTheTown) {
    StartAtMainMenu();
    CheckScreen("main menu, privacy window");
    Run("click Accept\nframes 2");
    CheckScreen("main menu");
    Run("click Settings\nframes 2");
    CheckScreen("settings");
    Run("click Done\nframes 2");
    Run("click New game\nwait 0.5");
    CheckScreen("gender choice");
    Run("click Confirm\nwait 0.5");
    CheckScreen("character creation, chooser");
    Run("click Choose\nwait 0.5");
    CheckScreen("character creation, dressing");
    Run("click Hair\nwait 0.5");
    CheckScreen("character creation, hair");
    Run("click Confirm\nwait 0.5\nexpect-scene House");
    CheckScreen("house, new game");
    Run("click Get out\nwait 0.5\nexpect-scene City");
    CheckScreen("city");
    // Requests the scene directly instead of playing up to it; the wait gives the change time to
    // happen before expect-scene looks.
    runtime.scenes.LoadScene("HouseBuilding");
    Run("wait 0.5\nexpect-scene HouseBuilding");
    CheckScreen("house building");
}

// The levels are replaced after loading the saved game, which would otherwise overwrite them. The
// short waits up to the action list come before the bar runs out, and the wait of 6 carries the
// game past that moment to the illness window.
TEST_P(ScreenRulesTest, ASavedDayAtHome) {
    LoadSavedGame(*store);
    // The toilet empties a few seconds in, while the television is on.
    store->SetString("FundamentalLevels", "80;75;90;0.45;65;20");
    StartAtMainMenu();
    CheckScreen("main menu, a saved game");
    Run("click Continue\nwait 0.5\nexpect-scene House");
    CheckScreen("house");
    // Upright the television stands left of the view: the player pans to it first.
    Run(std::string(Upright() ? "drag 200 900 600 900 10\nwait 0.3\n" : "") +
        "tap-object 91\nwait 0.3\nexpect-text Television");
    CheckScreen("house, furniture window");
    Run("click Watch\nwait 1\nexpect-text Watching TV");
    CheckScreen("house, action list");
    Run("wait 6\nexpect-text You fell ill because one of your bars has emptied. Cost of "
        "treatment: $300.");
    CheckScreen("house, illness window");
}

TEST_P(ScreenRulesTest, AGameAtTheComputerDesk) {
    LoadSavedGame(*store);
    // Entries in this value are separated by semicolons, so the text added starts with one. Its
    // first field, 60, is the number that tap-object uses below.
    store->SetString("PlayerHouse", store->GetString("PlayerHouse") + ";60_-8,2_0_no details");
    StartAtMainMenu();
    Run("click Continue\nwait 0.5\nexpect-scene House\ntap-object 60\nexpect-text Computer");
    CheckScreen("house, computer desk window");
    Run("click Play a game\nwait 3\nexpect-text Score : 0");
    CheckScreen("house, mini-game");
}

TEST_P(ScreenRulesTest, TheTown) {
    LoadSavedGame(*store);
    // Fifty acquaintances fill the houses list; $20 is too little for the car shop.
    std::string relations;
    // The separator goes before each entry but the first, giving 0_1!10_not together!0;1_1!10_not
    // together!0 and so on, with no empty entry at either end.
    for (int i = 0; i < 50; ++i)
        relations += (i ? ";" : "") + std::to_string(i) + "_1!10_not together!0";
    store->SetString("Relations", relations);
    store->SetInt("Money", 20);
    StartAtMainMenu();
    Run("click Continue\nwait 0.5\nclick Get out\nwait 0.5\nexpect-scene City");
    CheckScreen("city, in front of the house");
    Run("click Go to\nwait 0.3\nexpect-text Go to");
    CheckScreen("city, go-to menu");
    Run("click People houses\nwait 0.3\nexpect-text Houses");
    CheckScreen("city, houses list");
    // The wait of 3 catches the car still on its way, and the further 12 below let it arrive. The
    // later trips wait 16 and 25, and their expect-text steps fail if the building's window is not
    // open by then.
    Run("close\nwait 0.2\nclick MoviesNow (Cinema)\nwait 3");
    CheckScreen("city, driving");
    Run("wait 12\nexpect-text MoviesNow");
    CheckScreen("city, building window");
    Run("close\nwait 0.2\nclick Go to\nclick Auto Machine (Car shop)\nwait 16\n"
        "expect-text Auto Machine\nclick $900\nwait 0.3");
    CheckScreen("city, car shop");
    // With 20 in the store, the choice of $900 must be refused. The refusal opens over the shop,
    // so the next script closes it with Ok before it closes the shop itself.
    Run("click Buy\nwait 0.3\nexpect-text You don't have enough money");
    CheckScreen("city, refusal over the car shop");
    Run("click Ok\nclose\nwait 0.2\nclick Go to\nclick Simple Food (Grocery store)\n"
        "wait 25\nexpect-text Simple Food\nclick $2\nwait 0.3");
    CheckScreen("city, shop window");
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenRulesTest,
                         ::testing::Values(Size{720, 1280}, Size{1280, 720}, Size{1920, 1080},
                                           Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             // Puts the size in the test's name, as in TheTown/720x1280, so a
                             // failure shows its screen and one size can be run by a filter.
                             return Name(info.param);
                         });

}  // namespace
}  // namespace RenderTest
