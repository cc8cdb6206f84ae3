#include "City/CityMgr.h"
#include "General/SceneParams.h"
#include "render/ScreenRulesFixture.h"

// The town's days at the four sizes: a venue's window with an outing's group button and the
// job's "Start working" under the event panel and the reminder, the menu hub in town, and a
// guest's interaction panel on the sidewalk.

namespace RenderTest {
namespace {

using TownLifeScreenRulesTest = ScreenRulesTest;

TEST_P(TownLifeScreenRulesTest, AnOutingAndAShiftInTown) {
    LoadSavedGame(*store);
    // A Tuesday at 08:30, an IT technician at MoviesNow (09:00), an entertainment outing with
    // three friends that starts now.
    store->SetString("Date", "2:8:30");
    store->SetInt("CurrentJob", 5);
    store->SetString("Relations",
                     "3_1!10_not together!0;17_1!50_not together!5;30_2!0_not together!0");
    store->SetString("Events", "entertainment_3!17!30_2:8:30");
    StartAtMainMenu();
    Run("click Continue\nwait 0.5\nexpect-text Step : 1/7");
    // Everyone picked up: the group rides along (a new town scene brings them).
    auto& running = *Korvani::General::SceneParams::allScenes.occuringEvent;
    running.step = 4;
    Run("click Get out\nwait 0.5\nexpect-scene City");
    Korvani::General::SceneParams::city.guests = running.evt->guests;
    runtime.scenes.LoadScene("City");
    Run("wait 0.5\nclick Menu\nexpect-text Additional Menus");
    CheckScreen("city, menu hub");
    Run("close\nclick Go to\nclick MoviesNow (Cinema)\nwait 15\n"
        "expect-text Entertainment with 3 person(people) ($60)\nexpect-text Start working");
    CheckScreen("city, a venue's window with the group's button and the work");
    // A tap on a guest (where the heads-up text does not lie over it) opens the panel.
    Run("close\nwait 0.2");
    Engine::GameObject& city = *runtime.scenes.Active()->Find("City Mgr");
    city.GetComponent<Korvani::City::CityMgr>()->ClickedOnNPC(
        *runtime.scenes.Active()->Find("Elijah"));
    Run("wait 0.2\nexpect-text Short talk");
    CheckScreen("city, a guest's panel");
}

INSTANTIATE_TEST_SUITE_P(Sizes, TownLifeScreenRulesTest,
                         ::testing::Values(Size{720, 1280}, Size{1280, 720}, Size{1920, 1080},
                                           Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return Name(info.param);
                         });

}  // namespace
}  // namespace RenderTest
