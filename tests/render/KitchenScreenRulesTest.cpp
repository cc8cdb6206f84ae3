#include "render/ScreenRulesFixture.h"

// The kitchen and a party at the four sizes: the fridge's panel with food on both sides, the
// stove's panel with a recipe to choose and while it cooks, and the guests in the house.

namespace RenderTest {
namespace {

using KitchenScreenRulesTest = ScreenRulesTest;

TEST_P(KitchenScreenRulesTest, TheFridgeTheStoveAndTheGuests) {
    LoadSavedGame(*store);
    store->SetString("Date", "2:14:30");
    std::string house = store->GetString("PlayerHouse");
    const std::string emptyFridge = "62_0,-9_90_empty";
    house.replace(house.find(emptyFridge), emptyFridge.size(), "62_0,-9_90_4!6!15");
    store->SetString("PlayerHouse", house);
    store->SetString("Inventory", "0;1;1;2;25");
    store->SetString("Relations", "3_1!50_not together!0;5_1!50_not together!0");
    store->SetString("Events", "inviteAtHome_3!5_2:14:31");
    StartAtMainMenu();
    Run("click Continue\nwait 1.2\nclick Ok\ntap-object 62\nclick Open\nwait 4");
    CheckScreen("fridge panel");
    Run("close\ntap-object 58\nclick Use\nwait 6\nclick >");
    CheckScreen("stove panel, a recipe to choose");
    Run("click <\nclick Cook\nwait 2\nexpect-text Cooking : 13 min left");
    CheckScreen("stove panel while cooking");
    Run("close\nwait 20");
    CheckScreen("party guests in the house");
}

INSTANTIATE_TEST_SUITE_P(Sizes, KitchenScreenRulesTest,
                         ::testing::Values(Size{720, 1280}, Size{1280, 720}, Size{1920, 1080},
                                           Size{2560, 1440}),
                         [](const ::testing::TestParamInfo<Size>& info) {
                             return Name(info.param);
                         });

}  // namespace
}  // namespace RenderTest
