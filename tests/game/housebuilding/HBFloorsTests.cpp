/*
 * Drives building mode's floor menu and improvement menu through clicks and taps, then compares
 * what the player sees with what is kept: the colour drawn on a piece, the material ids the house
 * records and the money. A test that needs its own balance or layout puts it in GameData before
 * Load, and the saved layout text is checked after "Back to house" and one more frame. A chosen
 * material shows on the piece at once; confirming pays for it, while cancelling or going back
 * restores the earlier one.
 */
#include <gtest/gtest.h>

#include "Camera/PanZoom.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "game/housebuilding/HBSceneFixture.h"

namespace {

namespace G = Korvani::General;

class HBFloorsTest : public HBTest::HBSceneFixture {
  protected:
    static std::int32_t FloorPrice() { return G::GameParams::gameParams->changingFloorPrice; }
    static std::int32_t ImprovementPrice() { return G::GameParams::gameParams->improvementPrice; }
    // A tap on floor piece i at its centre (the starting house's pieces are open there).
    void TapFloor(std::size_t i) {
        // The tap goes through the main camera: the centre of the drawn bounds is projected to the
        // screen and its depth dropped, so the piece has to be in view.
        const Engine::Vec3 c = Engine::RenderedBounds(House().FloorPiece(i)).Center();
        const Engine::Vec3 s = Engine::Camera::Main(*rt_.scenes.Active())->WorldToScreenPoint(c);
        ui_.Tap({s.x, s.y});
    }
    void ChooseMaterial(const std::string& id) {
        Engine::GameObject* slot = rt_.scenes.Active()->Find("Floor material " + id);
        // A failed assertion returns from this helper alone; the calling test carries on with no
        // material chosen.
        ASSERT_NE(slot, nullptr);
        ui_.Frames(1);
        ui_.Tap(ui_.CentreOf(*slot));
    }
    // Reads the colour of the first mesh part, so it shows a preview as well as a confirmed
    // material.
    Engine::Color FloorColour(std::size_t i) {
        return House().FloorPiece(i).GetComponent<Engine::MeshRenderer>()->parts.front().color;
    }
    static Engine::Color MaterialColour(std::int32_t id) {
        return Content().floorMatPool->GetMaterialOfId(id).color;
    }
    // Builds a layout with no articles: the configuration number, then one material id per piece,
    // cycling through 0, 1 and 2. Configuration 1 with 5 floors gives "1;0;1;2;0;1".
    static std::string LayoutOfConfiguration(int conf, std::size_t floors) {
        std::string layout = std::to_string(conf);
        for (std::size_t i = 0; i < floors; ++i)
            layout += ";" + std::to_string(i % 3);
        return layout;
    }
};

TEST_F(HBFloorsTest, APreviewLeftUnconfirmedIsUndoneAndCostsNothing) {
    Load();
    ASSERT_TRUE(Click("Floors"));
    EXPECT_FALSE(Manager().gridGO->ActiveSelf());
    EXPECT_TRUE(Manager().cam->movementsEnabled);
    TapFloor(1);  // the living room, material 0
    EXPECT_TRUE(Manager().floorsPanel->ActiveInHierarchy());
    // The chooser holds one slot per material in the pool.
    ASSERT_EQ(Manager().floorsContainer->ChildCount(), Content().floorMatPool->floorsMats.size());
    ChooseMaterial("3");
    EXPECT_FALSE(Manager().floorsPanel->ActiveInHierarchy());
    EXPECT_EQ(FloorColour(1), MaterialColour(3));
    // The id from before the preview is kept here; it matches the colour seen again after Back.
    EXPECT_EQ(Manager().previousIdMatFloor, 0);
    ASSERT_TRUE(Click("Back"));
    EXPECT_EQ(FloorColour(1), MaterialColour(0));
    EXPECT_EQ(House().floorsMats[1], 0);
    EXPECT_EQ(G::GameData::money, 350);
    EXPECT_FALSE(Manager().cam->movementsEnabled);  // as the camera toggle had it
    // back home a tap on the floor opens no chooser
    TapFloor(1);
    EXPECT_FALSE(Manager().floorsPanel->ActiveSelf());
}

// Covers the boundary where money equals the price: the purchase must go through and leave zero,
// not be refused.
TEST_F(HBFloorsTest, ConfirmingWithExactlyTheFloorPriceSucceedsAndLeavesNothing) {
    G::GameData::money = FloorPrice();
    Load();
    ASSERT_TRUE(Click("Floors"));
    TapFloor(1);
    ChooseMaterial("5");
    ASSERT_TRUE(Click("Confirm"));
    EXPECT_EQ(G::GameData::money, 0);
    EXPECT_EQ(House().floorsMats[1], 5);
    EXPECT_EQ(Manager().moneyTexts.front()->text, "$0");
    // Unlike the unconfirmed preview, a paid material must survive leaving the menu.
    ASSERT_TRUE(Click("Back"));
    EXPECT_EQ(FloorColour(1), MaterialColour(5));
    ASSERT_TRUE(Click("Back to house"));
    ui_.Frames(1);
    // The 13 characters cover the configuration and its five materials, with 5 now in the second
    // place. The closing semicolon keeps a longer last number from matching.
    EXPECT_EQ(G::GameData::playerHouse.substr(0, 13), "1;13;5;0;1;0;");
}

TEST_F(HBFloorsTest, WithoutEnoughMoneyThePreviewStaysUntilCancelled) {
    // One below the price is the largest balance that must be refused.
    G::GameData::money = FloorPrice() - 1;
    Load();
    ASSERT_TRUE(Click("Floors"));
    TapFloor(1);
    ChooseMaterial("5");
    // The button still accepts the click without enough money; the refusal comes as a message.
    ASSERT_TRUE(Click("Confirm"));
    EXPECT_EQ(TopText(),
              "You don't have enough money do this ($" + std::to_string(FloorPrice()) + ")");
    ASSERT_TRUE(Click("Ok"));
    // Dismissing the message leaves the preview drawn and Cancel on offer, so the player still has
    // to end it.
    EXPECT_EQ(FloorColour(1), MaterialColour(5));
    EXPECT_TRUE(Manager().cancelFloor->gameObject().ActiveInHierarchy());
    ASSERT_TRUE(Click("Cancel"));
    EXPECT_EQ(FloorColour(1), MaterialColour(0));
    EXPECT_EQ(House().floorsMats[1], 0);
    EXPECT_EQ(G::GameData::money, FloorPrice() - 1);
}

TEST_F(HBFloorsTest, TheImproveButtonIsUsableOnlyAtTheNextConfiguration) {
    const std::size_t pieces[] = {5, 9, 16, 22};
    for (int conf = 1; conf <= 4; ++conf) {
        // Four scenes are loaded within one test, so game data is reset before each layout is set.
        KorvaniTest::ResetGameData();
        G::GameData::playerHouse = LayoutOfConfiguration(conf, pieces[conf - 1]);
        Load();
        ASSERT_TRUE(Click("Improve house"));
        auto& m = Manager();
        // The shown index starts at 0 while configurations start at 1, so index conf is the
        // configuration after the owned one. Owning 2 enables index 2, the house with 16 pieces;
        // owning 4 enables none.
        for (int shown = 0; shown < 4; ++shown) {
            if (shown > 0) {
                ASSERT_TRUE(Click(">"));
            }
            EXPECT_EQ(m.idImprovementSelected, shown);
            EXPECT_EQ(m.improveButton->interactable, shown == conf) << conf << "/" << shown;
            EXPECT_EQ(m.leftImprovement->interactable, shown != 0);
            EXPECT_EQ(m.rightImprovement->interactable, shown != 3);
            EXPECT_EQ(m.nPiecesText->text,
                      "House with " + std::to_string(pieces[shown]) + " pieces");
            EXPECT_EQ(m.improvementPrice->text, "$" + std::to_string(ImprovementPrice()));
            EXPECT_EQ(m.improvementImage->picture, m.improvementThumbnails.at(shown));
        }
    }
}

TEST_F(HBFloorsTest, ImprovingKeepsTheRecordedMaterialsAndGivesNewPiecesMaterialZero) {
    // The extra 20 proves that exactly the price is taken: 20 remains, and the objective's reward
    // of 350 brings it to 370.
    G::GameData::money = ImprovementPrice() + 20;
    Load();
    const auto articles = House().houseArticles.size();
    ASSERT_TRUE(Click("Improve house"));
    ASSERT_TRUE(Click(">"));
    ASSERT_TRUE(Click("Improve"));
    EXPECT_EQ(TopText(), "Objective achieved : Improve your house. Reward : $350");
    EXPECT_EQ(G::GameData::money, 20 + 350);
    EXPECT_EQ(House().houseConf, 2);
    // The first five ids are those of the starting house; the four added pieces get 0.
    ASSERT_EQ(House().floorsMats, (std::vector<std::int32_t>{13, 0, 0, 1, 0, 0, 0, 0, 0}));
    EXPECT_EQ(House().FloorCount(), 9u);
    EXPECT_EQ(House().houseArticles.size(), articles);
    // the next configuration is now the one for sale
    auto& m = Manager();
    // The selection is still on configuration 2, which is now owned, so it can't be bought again.
    EXPECT_FALSE(m.improveButton->interactable);
    ASSERT_TRUE(Click("Ok"));
    ASSERT_TRUE(Click(">"));
    EXPECT_TRUE(m.improveButton->interactable);
    // the new pieces take taps like the old ones
    ASSERT_TRUE(Click("Back"));
    ASSERT_TRUE(Click("Floors"));
    // Piece 7 exists only since the improvement, as the old house had indices 0 to 4.
    TapFloor(7);
    EXPECT_TRUE(m.floorsPanel->ActiveInHierarchy());
    ChooseMaterial("2");
    // Cancelling the preview of material 2 is why the text saved below still has 0 for piece 7.
    ASSERT_TRUE(Click("Cancel"));
    ASSERT_TRUE(Click("Back"));
    ASSERT_TRUE(Click("Back to house"));
    ui_.Frames(1);
    EXPECT_EQ(G::GameData::playerHouse.substr(0, 21), "2;13;0;0;1;0;0;0;0;0;");
}

TEST_F(HBFloorsTest, ImprovingWithoutEnoughMoneyChangesNothing) {
    G::GameData::money = ImprovementPrice() - 1;
    Load();
    ASSERT_TRUE(Click("Improve house"));
    ASSERT_TRUE(Click(">"));
    ASSERT_TRUE(Click("Improve"));
    // This refusal names no amount, unlike the one for floors.
    EXPECT_EQ(TopText(), "You don't have enough money to do this");
    EXPECT_EQ(House().houseConf, 1);
    EXPECT_EQ(G::GameData::money, ImprovementPrice() - 1);
    ASSERT_TRUE(Click("Ok"));
    ASSERT_TRUE(Click("Back"));
    EXPECT_TRUE(Manager().houseBuildingHome->ActiveSelf());
}

}  // namespace
