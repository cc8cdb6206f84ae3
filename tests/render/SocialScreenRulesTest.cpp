#include "render/ScreenRulesFixture.h"

// The screens of a visit to townspeople, at the four sizes of the size rules: the host standing in
// his house, the interaction panel in both views for a partner, an interaction under way, and a
// partner request with its conditions window.

namespace RenderTest {
namespace {

class SocialScreenRulesTest : public ScreenRulesTest {};

TEST_P(SocialScreenRulesTest, AVisitToTownspeople) {
    LoadSavedGame(*store);
    store->SetString("Relations",
                     "7_3!60_together!70!2:14:30;8_2!0_proposition!0&1!2&no params!4&3");
    StartAtMainMenu();
    Run("click Continue\nwait 0.5\nvisit-house 7\nwait 0.5\nexpect-scene House");
    CheckScreen("townsperson's house");
    Run("tap-object Lucas\nframes 2\nexpect-text Lucas");
    CheckScreen("interaction panel, friendship");
    Run("click F\nframes 2");
    CheckScreen("interaction panel, romance");
    Run("click Compliment\nwait 2\nexpect-text Compliment");
    CheckScreen("house, interaction under way");
    Run("wait 5\nvisit-house 8\nwait 0.5\ntap-object Henry\nclick F\n"
        "click Ask to be boyfriend/girlfriend");
    CheckScreen("partner request, answer");
    Run("click Ok\nexpect-text Conditions");
    CheckScreen("partner request, conditions");
}

INSTANTIATE_TEST_SUITE_P(Sizes, SocialScreenRulesTest,
                         ::testing::Values(Size{720, 1280}, Size{1280, 720}, Size{1920, 1080},
                                           Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return Name(info.param);
                         });

}  // namespace
}  // namespace RenderTest
