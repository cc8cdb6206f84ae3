#include "render/ScreenRulesFixture.h"

// The day's screens at home, at the four sizes: the event panel with the job reminder, the menu
// hub and every window it opens (events, an event's details, the planner and its choosers, the
// jobs and a job's details, the goals, the inventory, the main-menu warning).

namespace RenderTest {
namespace {

using DaysScreenRulesTest = ScreenRulesTest;

TEST_P(DaysScreenRulesTest, TheHubAndTheEventsOfADay) {
    LoadSavedGame(*store);
    // A Tuesday at 08:00 with the cashier's job, friends and an outing that starts now.
    store->SetString("Date", "2:8:0");
    store->SetInt("CurrentJob", 0);
    store->SetString("Relations",
                     "3_2!10_not together!0;17_1!50_not together!5;22_0!0_not together!0;"
                     "5_1!0_not together!0;6_3!0_not together!0;7_1!0_not together!0;"
                     "8_1!0_not together!0;9_1!0_not together!0;10_1!0_not together!0");
    store->SetString("Events", "restaurant_3!17_2:8:0;inviteAtHome_22_3:19:0");
    store->SetString("Inventory", "24;0;33");
    StartAtMainMenu();
    Run("click Continue\nwait 1.2\nexpect-text Work starts in 59 minute(s)");
    CheckScreen("house, event panel and reminder");
    Run("click Menu");
    CheckScreen("menu hub");
    Run("click Events");
    CheckScreen("events list");
    Run("click Home party with Samuel on Wednesday at 19:00");
    CheckScreen("event details");
    Run("close\nclick New Event");
    CheckScreen("event planner");
    Run("click Change");
    CheckScreen("event type chooser");
    Run("click Galant meal\nclick Add guest");
    CheckScreen("guest chooser");
    Run("click Elijah\nclose\nclick Jobs");
    CheckScreen("jobs list");
    Run("click HR coordinator at Bowling Club ($400/day)");
    CheckScreen("job details, two conditions");
    Run("close\nclose\nclick Goals");
    CheckScreen("goals");
    Run("close\nclick Inventory\ntap-object Slot");
    CheckScreen("inventory, an article presented");
    Run("close\nclick Main Menu");
    CheckScreen("main-menu warning");
}

INSTANTIATE_TEST_SUITE_P(Sizes, DaysScreenRulesTest,
                         ::testing::Values(Size{720, 1280}, Size{1280, 720}, Size{1920, 1080},
                                           Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return Name(info.param);
                         });

}  // namespace
}  // namespace RenderTest
