// What building mode leaves behind is the house the player lives in: placed as it was placed,
// an obstacle to walking, and usable by its action.
#include <gtest/gtest.h>

#include "General/GameData.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "engine/MeshRenderer.h"
#include "engine/NavSurface.h"
#include "game/housebuilding/HBSceneFixture.h"

namespace {

namespace G = Korvani::General;
using Korvani::General::Vector2Int;
using Korvani::HouseRepresentation::HouseRepUtils;

// Buys in the building scene and then continues in the house scene. Manager() and Article() belong
// to the first, HouseMgr() and HouseArticle() to the second, so each pair may be used only while
// its scene is active.
class HouseAfterBuildingTest : public HBTest::HBSceneFixture {
  protected:
    // Starts and ends on the building mode's home screen, so that BackToHouse() or another Buy()
    // can follow. A fatal check here ends only this helper, not the test that called it.
    void Buy(std::int32_t id, Vector2Int cell, int turns = 0) {
        StartPlacing(id);
        TouchCell(cell);
        ASSERT_NE(Manager().objectPlacing.Get(), nullptr) << "the cell is not open floor";
        for (int i = 0; i < turns; ++i)
            ASSERT_TRUE(Click("Turn"));
        ASSERT_TRUE(Click("Buy"));
        // A purchase may or may not reach a goal, so windows are closed until none is left.
        while (!ui_.Windows().empty())
            ASSERT_TRUE(Click("Ok"));  // the goal windows
        ASSERT_TRUE(Click("Back"));
    }
    void BackToHouse() {
        ASSERT_TRUE(Click("Back to house"));
        ui_.Frames(2);
        ASSERT_EQ(rt_.scenes.ActiveName(), "House");
    }
    Korvani::House::HouseManager& HouseMgr() {
        return *rt_.scenes.Active()
                    ->Find("House Manager")
                    ->GetComponent<Korvani::House::HouseManager>();
    }
    // Searches the house scene's own list, because Article() goes through the building manager.
    // Returns null when the id is not there.
    std::shared_ptr<Korvani::HouseRepresentation::HouseArticle> HouseArticle(std::int32_t id) {
        for (const auto& a : HouseMgr().houseRepresenter->houseArticles) {
            if (a->id == id)
                return a;
        }
        return nullptr;
    }
    void TapInHouse(std::int32_t id) {
        // The article must exist, as the result of the search is used without a check.
        HouseMgr().ClickedOnHouseArticle(*HouseArticle(id)->gameObject);
    }
};

constexpr std::int32_t kSingleBed = 9;
constexpr std::int32_t kTelevision = 91;

TEST_F(HouseAfterBuildingTest, ANewBedStandsAsPlacedBlocksTheWayAndIsSleptIn) {
    G::GameData::money = 1000;
    G::GameData::fundamentalLevels.sleep = 30;
    Load();
    Buy(kSingleBed, {-6, 6}, 1);
    const auto placed = Article(kSingleBed);
    const Engine::Vec3 position = placed->gameObject->transform.Position();
    // Taken before leaving, since the house scene builds its own article and the two are compared
    // below.
    const Engine::Bounds bounds = Engine::RenderedBounds(*placed->gameObject);
    BackToHouse();

    const auto bed = HouseArticle(kSingleBed);
    ASSERT_NE(bed, nullptr);
    EXPECT_EQ(bed->position, (Vector2Int{-6, 6}));
    EXPECT_EQ(bed->rotation, "90");
    const Engine::Vec3 now = bed->gameObject->transform.Position();
    EXPECT_NEAR(now.x, position.x, 1e-4f);
    EXPECT_NEAR(now.z, position.z, 1e-4f);
    // the walkable surface was built with it: its middle cannot be walked to
    const auto& mesh = Engine::NavSurface::InScene(*rt_.scenes.Active())->Mesh();
    const Engine::Vec2 start = Content().values.playerInstPoint;
    // The start can reach the point in front of the bed but not its middle, so the bed blocks its
    // own area without closing off the place it is used from.
    EXPECT_FALSE(mesh.IsReachable({start.x, 0, start.y}, bounds.Center(), 0.1f));
    const Engine::Vec2 front = HouseRepUtils::GetPointNearArticle(*bed);
    EXPECT_TRUE(mesh.IsReachable({start.x, 0, start.y}, {front.x, 0, front.y}, 0.3f));

    TapInHouse(kSingleBed);
    EXPECT_EQ(TopText(), "Bed");
    ASSERT_TRUE(Click("Sleep"));
    // 1.5 seconds are 90 frames at 60 a second, enough for the walk to the bed and the sleep.
    Run(1.5);
    EXPECT_GT(G::GameData::fundamentalLevels.sleep, 99);  // full, less a tick since
    // Read from the store and not from the static data, so this shows that the bed was really
    // saved.
    EXPECT_NE(rt_.Store().GetString("PlayerHouse").find(";9_-6,6_90_no details"),
              std::string::npos);
}

TEST_F(HouseAfterBuildingTest, ANewTelevisionIsWatchedFromTheSofaThatFacesIt) {
    G::GameData::money = 1000;
    G::GameData::fundamentalLevels.entertainment = 10;
    Load();
    ASSERT_TRUE(Click("Move furniture"));
    TapArticle(kTelevision);
    ASSERT_TRUE(Click("Delete"));
    ASSERT_TRUE(Click("Yes"));
    ASSERT_TRUE(Click("Back"));
    ui_.Frames(1);
    // With the old television gone, a later search by this id can only find the new one.
    ASSERT_EQ(Article(kTelevision), nullptr);
    Buy(kTelevision, {-18, -9}, 1);  // where the old one stood, facing the sofa
    BackToHouse();
    TapInHouse(kTelevision);
    ASSERT_TRUE(Click("Watch"));
    // 720 frames for walking over and watching to the end; the empty queue below shows that the
    // action finished by itself.
    Run(12);
    EXPECT_GT(G::GameData::fundamentalLevels.entertainment, 99);
    EXPECT_TRUE(HouseMgr().actionQueue.Empty());
}

}  // namespace
