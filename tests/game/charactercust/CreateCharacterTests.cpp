// The player's figure rebuilt from the stored look, in the house and the city.
#include <gtest/gtest.h>

#include <cmath>

#include "CharacterCust/CharacterCustMgr.h"
#include "CharacterCust/CharacterCustScene.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "CharacterTestSupport.h"
#include "General/SaveFormatError.h"
#include "game/GameTestSupport.h"

namespace {

namespace CC = Korvani::CharacterCust;
namespace G = Korvani::General;
using CC::CharacterCustUtils;

// What a player sees of a figure: its shown parts.
std::vector<std::pair<int, int>> ShownParts(const Engine::GameObject& figure) {
    // Pairing the part's index with its bone makes two figures compare equal only when the same
    // parts are visible and hang on the same bones. Hidden parts are left out.
    std::vector<std::pair<int, int>> shown;
    const auto& parts = figure.GetComponent<Engine::MeshRenderer>()->parts;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (parts[i].visible)
            shown.emplace_back(static_cast<int>(i), parts[i].bone);
    }
    return shown;
}

// The active scene is an empty one, so whatever stands in it after a test was put there by the
// code under test. "House" is registered because confirming a look leads there.
class CreateCharacter : public CharacterTest::RuntimeFixture {
  protected:
    void SetUp() override {
        KorvaniTest::ResetGameData();
        rt.scenes.Register("House", [](Engine::Scene&) {});
        LoadScene("Empty", [](Engine::Scene&) {});
    }
    // Bound when the fixture is constructed, so the catalogue is published before SetUp resets the
    // game data.
    const G::GameParamsContainer& catalogue_ = KorvaniTest::Publish();
};

TEST_F(CreateCharacter, BuildsTheStoredTemplateWearingTheStoredItemsTurnedAWholeHeading) {
    const std::string id = catalogue_.femalesTemplates.at(1);
    // Starts from the template's own numbers so that the count per category is right, then changes
    // both ends: the first becomes 2 and the last becomes the item count of the last category, the
    // top of its range.
    std::vector<int> numbers =
        CharacterCustUtils::GetCustItemNumbers(KorvaniTest::Models().Template(id));
    numbers.front() = 2;
    numbers.back() = CharacterCustUtils::GetNumberOfItems(
        KorvaniTest::Models().Template(id),
        CharacterCustUtils::GetCustCategories(KorvaniTest::Models().Template(id)).back());
    // The 1 is the index into femalesTemplates and has to match the id read above.
    G::GameData::characterCust = {G::Gender::Female, 1, {numbers.begin(), numbers.end()}};

    Engine::GameObject& figure = G::GeneralUtils::CreateCharacter();
    EXPECT_EQ(figure.name, id);
    EXPECT_EQ(figure.GetScene(), rt.scenes.Active());
    EXPECT_EQ(CharacterCustUtils::GetCustItemNumbers(figure), numbers);
    // The heading must lie within 0.01 of a whole number of degrees; which heading it is does not
    // matter here.
    const float yaw = figure.transform.localRotation.YawDegrees();
    EXPECT_NEAR(yaw, std::round(yaw), 0.01f);
}

TEST_F(CreateCharacter, ADamagedLookIsASaveErrorOfPlayerCharacterAndMakesNothing) {
    // The right number of categories is taken from male template 0, so that each look below is
    // wrong in one respect only.
    const std::size_t categories = CharacterCustUtils::GetCustCategories(
                                       KorvaniTest::Models().Template(catalogue_.malesTemplates[0]))
                                       .size();
    // In turn: a template index equal to the list's size, one past the last valid index; one item
    // number too many; and no item numbers at all.
    const CC::CharacterCustData looks[] = {
        {G::Gender::Male, static_cast<std::int32_t>(catalogue_.malesTemplates.size()),
         std::vector<std::int32_t>(categories, 1)},
        {G::Gender::Male, 0, std::vector<std::int32_t>(categories + 1, 1)},
        {G::Gender::Male, 0, {}},
    };
    for (const auto& look : looks) {
        G::GameData::characterCust = look;
        try {
            G::GeneralUtils::CreateCharacter();
            // Reached only when nothing was thrown; the printed look tells which of the three got
            // through.
            ADD_FAILURE() << look.ToString();
        } catch (const G::SaveFormatError& e) {
            EXPECT_EQ(e.Key(), "PlayerCharacter");
        }
    }
    // A figure left behind by a failed build would show up as a root of the scene.
    EXPECT_TRUE(rt.scenes.Active()->Roots().empty());
}

// Dress in the scene, confirm, and the house's figure looks exactly like the one dressed.
TEST_F(CreateCharacter, TheConfirmedLookRebuildsTheSameFigure) {
    G::SceneParams::characterCust = {G::Gender::Male, false};
    LoadScene("CharacterCust", &CC::BuildCharacterCustScene);
    Frames(1);
    auto* mgr = rt.scenes.Active()->Find("CharacterCustMgr")->GetComponent<CC::CharacterCustMgr>();
    // The template has to be confirmed, and a frame run, before the item buttons are used.
    mgr->rightTemplate->Click();
    mgr->confirmTemplate->Click();
    Frames(1);
    mgr->leftCustItem->Click();
    // Steps forward in each category after selecting it, so the final look depends on all the
    // categories and not just on the one open at first.
    for (const auto& child : mgr->categoriesContainer->Children()) {
        child->GetComponent<Engine::Button>()->Click();
        mgr->rightCustItem->Click();
    }
    // Parts and name are copied before confirming, because the confirmation replaces the scene
    // that owns mgr and the dressed figure.
    const auto dressed = ShownParts(*mgr->createCharacterGO);
    const std::string id = mgr->createCharacterGO->name;
    mgr->confirmCharacter->Click();
    Frames(1);
    ASSERT_EQ(rt.scenes.ActiveName(), "House");

    // Nothing is handed over here: the figure is rebuilt from what the confirmation stored.
    Engine::GameObject& figure = G::GeneralUtils::CreateCharacter();
    EXPECT_EQ(figure.name, id);
    EXPECT_EQ(ShownParts(figure), dressed);
}

}  // namespace
