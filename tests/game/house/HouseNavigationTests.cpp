#include <gtest/gtest.h>

#include "House/HouseWalkableSurface.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/Scene.h"
#include "game/house/HouseTestContent.h"

namespace {

using Korvani::HouseRepresentation::HouseArticleKinds;
using Korvani::HouseRepresentation::HouseRepresenter;
using Korvani::HouseRepresentation::HouseRepUtils;

// A seat facing its table or desk has its point on the far side of that table: the walk there
// ends at the nearest point the walker can reach, within this distance.
constexpr float kBlockedSeatTolerance = 1.0f;
constexpr float kTolerance = 0.3f;

bool FacesFurnitureAcrossItsPoint(int id) {
    return HouseArticleKinds::IsArticleChair(id);
}

TEST(HouseNavigationTest, EveryInteractiveArticleOfTheFixedLayoutsIsReachable) {
    const auto& content = HouseTest::Content();
    for (const char* key : HouseTest::kFixedLayoutKeys) {
        Engine::Scene scene("Test");
        auto& rep = scene.CreateObject("House").AddComponent<HouseRepresenter>();
        rep.houseConfigurations = content.houseConfigurations;
        rep.articlePool = content.articlePool;
        rep.floorMatPool = content.floorMatPool;
        rep.grid = content.grid;
        rep.CreateHouse(HouseTest::FixedLayout(key));

        Engine::NavMesh mesh;
        std::string error;
        ASSERT_TRUE(mesh.Build(
            Korvani::House::HouseWalkableSurface::Input(rep, content.values.agent), error))
            << key << ": " << error;
        const Engine::Vec3 start{content.values.playerInstPoint.x, 0,
                                 content.values.playerInstPoint.y};
        Engine::Vec3 onMesh;
        ASSERT_TRUE(mesh.SamplePosition(start, 0.1f, onMesh))
            << key << ": the player starts off the floor";
        for (const auto& article : rep.houseArticles) {
            if (!HouseArticleKinds::IsReservableArticle(article->id) ||
                HouseArticleKinds::IsArticleTelevision(article->id)) {
                continue;
            }
            const Engine::Vec2 p = HouseRepUtils::GetPointNearArticle(*article);
            const float tolerance =
                FacesFurnitureAcrossItsPoint(article->id) ? kBlockedSeatTolerance : kTolerance;
            EXPECT_TRUE(mesh.IsReachable(start, {p.x, 0, p.y}, tolerance))
                << key << ": article " << article->id << " at "
                << HouseRepUtils::Vector2IntToString(article->position) << " point (" << p.x << ", "
                << p.y << ")";
        }
        for (const Engine::Vec2 point : content.values.NPCsInstPoints) {
            EXPECT_TRUE(mesh.IsReachable(start, {point.x, 0, point.y}, 0.05f)) << key;
        }
    }
}

}  // namespace

namespace {

TEST(HouseNavigationTest, EveryRoomOfEveryConfigurationIsReachable) {
    const auto& content = HouseTest::Content();
    const int pieces[] = {5, 9, 16, 22};
    for (int conf = 1; conf <= 4; ++conf) {
        std::string layout = std::to_string(conf);
        for (int i = 0; i < pieces[conf - 1]; ++i)
            layout += ";0";
        Engine::Scene scene("Test");
        auto& rep = scene.CreateObject("House").AddComponent<HouseRepresenter>();
        rep.houseConfigurations = content.houseConfigurations;
        rep.articlePool = content.articlePool;
        rep.floorMatPool = content.floorMatPool;
        rep.grid = content.grid;
        rep.CreateHouse(layout);
        Engine::NavMesh mesh;
        std::string error;
        ASSERT_TRUE(mesh.Build(
            Korvani::House::HouseWalkableSurface::Input(rep, content.values.agent), error));
        const Engine::Vec3 start{content.values.playerInstPoint.x, 0,
                                 content.values.playerInstPoint.y};
        for (std::size_t i = 0; i < rep.FloorCount(); ++i) {
            const Engine::Vec3 centre = Engine::RenderedBounds(rep.FloorPiece(i)).Center();
            EXPECT_TRUE(mesh.IsReachable(start, {centre.x, 0, centre.z}, 0.05f))
                << "configuration " << conf << " floor piece " << i + 1;
        }
    }
}

}  // namespace
