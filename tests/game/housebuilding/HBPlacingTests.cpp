#include <gtest/gtest.h>

#include "General/GameData.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "game/housebuilding/HBSceneFixture.h"

namespace {

namespace G = Korvani::General;
using Korvani::General::Vector2Int;
using Korvani::HouseBuilding::PlacingMode;

class HBPlacingTest : public HBTest::HBSceneFixture {};

constexpr std::int32_t kRedRug = 14;    // a carpet, $90
constexpr Vector2Int kFreeCell{-8, 4};  // open floor of the starting house's living room

TEST_F(HBPlacingTest, BuyingACarpetPlacesItAtTheTouchedCellAndReachesItsGoal) {
    G::GameData::money = 400;
    Load();
    StartPlacing(kRedRug);
    EXPECT_EQ(Manager().placingMode, PlacingMode::placing);
    TouchCell(kFreeCell);
    ASSERT_NE(Manager().objectPlacing.Get(), nullptr);
    EXPECT_EQ(Manager().cellHit, kFreeCell);
    const std::size_t before = House().houseArticles.size();
    ASSERT_TRUE(Click("Buy"));
    ASSERT_EQ(House().houseArticles.size(), before + 1);
    const auto& bought = *House().houseArticles.back();
    EXPECT_EQ(bought.id, kRedRug);
    EXPECT_EQ(bought.position, kFreeCell);
    EXPECT_EQ(bought.rotation, "0");
    EXPECT_EQ(TopText(), "Objective achieved : Buy a new carpet. Reward : $35");
    EXPECT_EQ(G::GameData::money, 400 - 90 + 35);
}

}  // namespace
