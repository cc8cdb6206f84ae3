/*
 * Builds houses from layout texts, turns them into navigation meshes and asks whether the player's
 * starting point is joined to the places people have to reach: points of use, visitors' points and
 * rooms. The order is the same throughout: CreateHouse first, then HouseWalkableSurface::Input
 * reads the finished house for NavMesh::Build, and only then can IsReachable be asked. Each house
 * gets its own scene and mesh, so nothing but the content is shared between them.
 */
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
// For articles that are not chairs the walk has to end this close to the point of use.
constexpr float kTolerance = 0.3f;

bool FacesFurnitureAcrossItsPoint(int id) {
    // The kind alone decides: a chair gets the wider tolerance even if no table stands in front of
    // it.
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
        // The checks below need a mesh, so a failed build ends the test here, with the layout's
        // key and the builder's reason.
        ASSERT_TRUE(mesh.Build(
            Korvani::House::HouseWalkableSurface::Input(rep, content.values.agent), error))
            << key << ": " << error;
        // Points in the content are flat pairs; their y is the depth and becomes z on the floor.
        const Engine::Vec3 start{content.values.playerInstPoint.x, 0,
                                 content.values.playerInstPoint.y};
        Engine::Vec3 onMesh;
        // Without this check a start off the mesh would show up as a long list of articles that
        // cannot be reached.
        ASSERT_TRUE(mesh.SamplePosition(start, 0.1f, onMesh))
            << key << ": the player starts off the floor";
        for (const auto& article : rep.houseArticles) {
            // Only articles that are reserved for a use need a free point. Televisions are left
            // out because they are watched from a sofa and not from their own point.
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
        // Visitors' points get almost no slack, 0.05 against the 0.3 and 1.0 above, so the point
        // itself has to be on connected floor.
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
        // Makes a house without articles, with material 0 on all its floors: configuration 1
        // becomes "1;0;0;0;0;0".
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
            // The middle of a piece's bounds stands for the room. With no furniture in the layout,
            // a failure points to the floors, the walls or the agent's size.
            const Engine::Vec3 centre = Engine::RenderedBounds(rep.FloorPiece(i)).Center();
            EXPECT_TRUE(mesh.IsReachable(start, {centre.x, 0, centre.z}, 0.05f))
                << "configuration " << conf << " floor piece " << i + 1;
        }
    }
}

}  // namespace

namespace {

// A party's six guests stand at points 0 to 5, reachable from the door in every configuration,
// with the starting house's furniture in place.
TEST(HouseNavigationTest, SixGuestPointsAreReachableInEveryConfiguration) {
    const auto& content = HouseTest::Content();
    // The last loop reads points 0 to 5 by index, so the test stops here if there are fewer.
    ASSERT_GE(content.values.NPCsInstPoints.size(), 6u);
    const std::string initial = HouseTest::FixedLayout("playerInitialHouse");
    // Six steps past a semicolon leave this on the first character of field 6. That holds for a
    // starting house of configuration 1 with at least one article; if a semicolon were not found,
    // npos + 1 would wrap to 0 and the search would start again at the front.
    std::size_t at = 0;
    for (int i = 0; i < 6; ++i)
        at = initial.find(';', at) + 1;  // past the configuration and its five floor pieces
    const std::string articles = initial.substr(at);
    const int pieces[] = {5, 9, 16, 22};
    for (int conf = 1; conf <= 4; ++conf) {
        std::string layout = std::to_string(conf);
        for (int i = 0; i < pieces[conf - 1]; ++i)
            layout += ";0";
        // Article cells are counted on the grid and not from a room, so the same text puts the
        // furniture in the same places in all four configurations.
        layout += ";" + articles;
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
        const Engine::Vec3 door{content.values.playerInstPoint.x, 0,
                                content.values.playerInstPoint.y};
        for (std::size_t k = 0; k < 6; ++k) {
            const Engine::Vec2 point = content.values.NPCsInstPoints[k];
            EXPECT_TRUE(mesh.IsReachable(door, {point.x, 0, point.y}, 0.05f))
                << "configuration " << conf << " guest point " << k;
        }
    }
}

}  // namespace
