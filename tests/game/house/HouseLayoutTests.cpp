/*
 * Checks the house layout text in both directions: CreateHouse builds floors and articles from it,
 * and SavePlayerHouse writes it back. The text is a row of fields split by semicolons: the
 * configuration number, one material for each floor piece, then articles as
 * id_cell_rotation_details. The fixture puts a HouseRepresenter with the shared test content into
 * a bare scene, and a test calls CreateHouse before it reads the house. The remaining tests cover
 * the arithmetic for footprints, points and tiling, the kinds of article and the content
 * catalogue.
 */
#include <gtest/gtest.h>

#include "General/GeneralUtils.h"
#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseLayoutError.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "engine/MeshRenderer.h"
#include "engine/Scene.h"
#include "game/house/HouseTestContent.h"

namespace {

using Korvani::General::Vector2Int;
using Korvani::HouseRepresentation::HouseArticle;
using Korvani::HouseRepresentation::HouseArticleKinds;
using Korvani::HouseRepresentation::HouseLayoutError;
using Korvani::HouseRepresentation::HouseRepresenter;
using Korvani::HouseRepresentation::HouseRepUtils;

class HouseLayoutTest : public ::testing::Test {
  protected:
    HouseLayoutTest() : scene_("Test") {
        const auto& content = HouseTest::Content();
        rep_ = &scene_.CreateObject("House").AddComponent<HouseRepresenter>();
        // The content has to be in place before CreateHouse runs, as the house is put together
        // from these configurations, articles, materials and cells.
        rep_->houseConfigurations = content.houseConfigurations;
        rep_->articlePool = content.articlePool;
        rep_->floorMatPool = content.floorMatPool;
        rep_->grid = content.grid;
    }
    Engine::Scene scene_;
    HouseRepresenter* rep_;
};

TEST_F(HouseLayoutTest, FixedLayoutsBuildAndWriteBackIdentically) {
    for (const char* key : HouseTest::kFixedLayoutKeys) {
        const std::string text = HouseTest::FixedLayout(key);
        // The same representer takes one layout after another, so a build also has to replace the
        // house before it: a leftover article would show up in the saved text.
        rep_->CreateHouse(text);
        EXPECT_EQ(rep_->SavePlayerHouse(), text) << key;
        EXPECT_EQ(static_cast<int>(rep_->FloorCount()),
                  Korvani::General::GeneralUtils::GetNFloorsFromConf(rep_->houseConf))
            << key;
    }
}

TEST_F(HouseLayoutTest, ConfigurationAndFloorsOnlyBuildAnEmptyHouse) {
    // Configuration 1 has five floor pieces, so this text stops just before the place of the first
    // article.
    rep_->CreateHouse("1;13;0;0;1;0");
    EXPECT_TRUE(rep_->houseArticles.empty());
    EXPECT_EQ(rep_->SavePlayerHouse(), "1;13;0;0;1;0");
    // Pieces count from 0 while field 0 is the configuration: piece 0 has the 13 of field 1, and
    // piece 3 has the 1 of field 4.
    EXPECT_EQ(rep_->GetIdMatOfFloor(rep_->FloorPiece(0)), 13);
    EXPECT_EQ(rep_->GetIdMatOfFloor(rep_->FloorPiece(3)), 1);
    EXPECT_THROW(rep_->GetIdMatOfFloor(rep_->Walls()), std::invalid_argument);
}

TEST_F(HouseLayoutTest, ArticleFieldKeepsFourPartsAndNegativeCells) {
    // The fifth part of the first article, "extra", is dropped on saving, while the space in "no
    // details" and the marks in 3!3!12 come back unchanged.
    rep_->CreateHouse("1;13;0;0;1;0;80_-13,-8_270_no details_extra;62_0,-9_90_3!3!12");
    EXPECT_EQ(rep_->SavePlayerHouse(), "1;13;0;0;1;0;80_-13,-8_270_no details;62_0,-9_90_3!3!12");
    ASSERT_EQ(rep_->houseArticles.size(), 2u);
    EXPECT_EQ(rep_->houseArticles[0]->position, (Vector2Int{-13, -8}));
    EXPECT_EQ(rep_->houseArticles[0]->gameObject->name, "80");
}

TEST_F(HouseLayoutTest, DamagedLayoutsAreNamedErrorsAndBuildNothing) {
    struct Case {
        const char* text;
        const char* field;
    };
    // Fields count from 0 over the whole text and articles from 1, so behind five floor pieces
    // article 1 is field 6. A semicolon in place of the comma cuts an article in two: "80_1;2_0_no
    // details" leaves "80_1" as field 7, which has too few parts. A semicolon at the end of the
    // text counts as an empty article and is an error too.
    const Case cases[] = {
        {"", "field 0 (configuration number)"},
        {"one;13;0;0;1;0", "field 0 (configuration number)"},
        {"7;13;0;0;1;0", "field 0 (configuration number)"},
        {"1;13;0;0;1", "field 5 (floor material of piece 5)"},
        {"1;13;0;x;1;0", "field 3 (floor material of piece 3)"},
        {"1;13;0;0;1;999", "field 5 (floor material of piece 5)"},
        {"1;13;0;0;1;0;999_0,0_0_no details", "field 6 (article 1) id"},
        {"1;13;0;0;1;0;80_0,0_0_no details;80_1;2_0_no details", "field 7 (article 2)"},
        {"1;13;0;0;1;0;80_0_0_no details", "field 6 (article 1) cell"},
        {"1;13;0;0;1;0;80_0,99999999999_0_no details", "field 6 (article 1) cell y"},
        {"1;13;0;0;1;0;80_0,0_45_no details", "field 6 (article 1) rotation"},
        {"1;13;0;0;1;0;80_0,0_0", "field 6 (article 1)"},
        {"1;13;0;0;1;0;", "field 6 (article 1)"},
    };
    for (const Case& c : cases) {
        try {
            rep_->CreateHouse(c.text);
            // Reached when CreateHouse did not throw. ADD_FAILURE records this and lets the other
            // cases run.
            ADD_FAILURE() << "built: " << c.text;
        } catch (const HouseLayoutError& e) {
            EXPECT_EQ(e.Field(), c.field) << c.text << " -> " << e.what();
        }
        // A layout that fails must leave no floors or walls behind, even if the damage sits in a
        // late field.
        EXPECT_FALSE(rep_->floorsAndWalls) << c.text;
    }
}

TEST_F(HouseLayoutTest, AddedArticlesWriteTheirDetails) {
    rep_->CreateHouse("1;13;0;0;1;0");
    // The details a new article starts with depend on its id: 58 and 62 begin as "empty", 80 and
    // 14 as "no details".
    const std::pair<int, const char*> cases[] = {
        {58, "empty"}, {62, "empty"}, {80, "no details"}, {14, "no details"}};
    std::string expected = "1;13;0;0;1;0";
    for (const auto& [id, details] : cases) {
        auto& object = scene_.CreateObject(std::to_string(id));
        // The cell is made from the id with one sign turned, so swapped or shared coordinates
        // would show: 58 is written as 58_58,-58_90_empty.
        rep_->AddArticle(object, {id, -id}, "90", id);
        expected += ";" + std::to_string(id) + "_" + std::to_string(id) + "," +
                    std::to_string(-id) + "_90_" + details;
    }
    EXPECT_EQ(rep_->SavePlayerHouse(), expected);
}

TEST_F(HouseLayoutTest, FootprintsTurnWithTheArticle) {
    // A 1 x 0.5 box is a 2 x 1 article; turned by 90 degrees it covers 1 x 2 cells.
    auto box = Engine::GameObject::CreateDetached("2x1");
    box->AddComponent<Engine::MeshRenderer>().Add(Engine::Shape::Box, {0, 0.5f, 0}, {1.0f, 1, 0.5f},
                                                  Engine::Color::White());
    const auto& grid = rep_->grid;
    const float cs = grid.cellSize;
    const Vector2Int size =
        HouseRepUtils::GetArticleSize(grid, Engine::RenderedBounds(*box).Size());
    EXPECT_EQ(size, (Vector2Int{2, 1}));
    struct Case {
        const char* rotation;
        // At 90 and 270 the two sides swap. For the corner (-13, -8) a turn of 90 puts the centre
        // at (-12.5, -7) in cells, against (-12, -7.5) without a turn.
        Engine::Vec2 centre;  // in cells from the corner
    };
    for (const Case& c : {Case{"0", {1.0f, 0.5f}}, Case{"90", {0.5f, 1.0f}},
                          Case{"180", {1.0f, 0.5f}}, Case{"270", {0.5f, 1.0f}}}) {
        const auto placed =
            HouseRepUtils::GetWorldPosFromCellPos(grid, {-13, -8}, c.rotation, size, *box);
        EXPECT_FLOAT_EQ(placed[1].x, grid.center.x + cs * (-13 + c.centre.x)) << c.rotation;
        EXPECT_FLOAT_EQ(placed[1].y, grid.center.y + cs * (-8 + c.centre.y)) << c.rotation;
        EXPECT_EQ(placed[0], placed[1]) << "the box's origin is its centre";
    }
    // Whole quotients are not raised; any excess takes the next cell.
    EXPECT_EQ(HouseRepUtils::GetArticleSize(grid, {1.5f, 0, 0.51f}), (Vector2Int{3, 2}));
    // The plane is also rounded up to whole cells but given in world units: 1.2 needs 3 cells,
    // which is 1.5, and 0.4 needs one, which is 0.5.
    EXPECT_EQ(HouseRepUtils::GetPlacementPlaneSizeWorld(grid, {1.2f, 0, 0.4f}),
              (Engine::Vec2{1.5f, 0.5f}));
    EXPECT_EQ(HouseRepUtils::Vector2IntToString({-13, -8}), "-13,-8");
}

TEST_F(HouseLayoutTest, BuiltArticlesFaceTheirRotationAndSitOnTheirFootprint) {
    rep_->CreateHouse("1;13;0;0;1;0;80_-13,-8_270_no details;91_-18,-9_90_no details");
    const auto& sofa = *rep_->houseArticles[0];
    const Engine::Vec3 forward = sofa.gameObject->transform.Forward();
    EXPECT_NEAR(forward.x, -1, 1e-5);  // (sin 270, cos 270)
    EXPECT_NEAR(forward.z, 0, 1e-5);
    const Engine::Bounds b = Engine::RenderedBounds(*sofa.gameObject);
    const float cs = rep_->grid.cellSize;
    // The expected centre leaves out grid.center, so these two checks rely on a grid centred on
    // the origin.
    EXPECT_NEAR(b.Center().x, cs * (-13 + 1.0f), 1e-4);  // 4 x 2 cells turned: 2 x 4
    EXPECT_NEAR(b.Center().z, cs * (-8 + 2.0f), 1e-4);
    // A turn of 270 faces -x, so the point lies 1.5 units to that side of the centre, at the same
    // depth.
    const Engine::Vec2 near = HouseRepUtils::GetPointNearArticle(sofa);
    EXPECT_NEAR(near.x, b.Center().x - 1.5f, 1e-4);
    EXPECT_NEAR(near.y, b.Center().z, 1e-4);
}

TEST(HouseRepUtilsTest, PointNearArticleLiesInFront) {
    Engine::Scene scene("Test");
    auto& object = scene.CreateObject("80");
    object.transform.localPosition = {2, 0, 3};
    // The point is 1.5 units from the object along its facing: from (2, 3) a turn of 0 goes to z =
    // 4.5 and a turn of 90 to x = 3.5.
    const std::pair<const char*, Engine::Vec2> cases[] = {
        {"0", {2, 4.5f}}, {"90", {3.5f, 3}}, {"180", {2, 1.5f}}, {"270", {0.5f, 3}}};
    for (const auto& [rotation, point] : cases) {
        HouseArticle article(object.GetRef(), {0, 0}, rotation, "no details", 80);
        EXPECT_EQ(HouseRepUtils::GetPointNearArticle(article), point) << rotation;
    }
}

TEST(HouseRepUtilsTest, SmallTilesRepeatPerUnitOthersPerTwoAndAHalf) {
    // For the larger tiles 10 / 2.5 gives 4 repeats and 5 / 2.5 gives 2; for the small ones the
    // size itself is the number of repeats.
    const Engine::Vec2 size{10, 5};
    for (const char* id : {"2", "3", "5"})
        EXPECT_EQ(HouseRepUtils::GetMaterialTiling(size, id), size) << id;
    for (const char* id : {"0", "1", "13", "25"}) {
        EXPECT_EQ(HouseRepUtils::GetMaterialTiling(size, id), (Engine::Vec2{4, 2})) << id;
    }
}

TEST(HouseArticleKindsTest, SecondaryArticlesHaveNoAction) {
    for (int id : {14, 60, 11, 0, 92, 72, 75})
        EXPECT_TRUE(HouseArticleKinds::IsSecondaryArticle(id)) << id;
    for (int id : {58, 62, 80, 87, 2, 4, 5, 10, 27, 52, 55, 89, 91}) {
        EXPECT_FALSE(HouseArticleKinds::IsSecondaryArticle(id)) << id;
    }
    for (int id : {2, 3, 27, 28, 29, 54, 55})
        EXPECT_TRUE(HouseArticleKinds::IsArticleChair(id)) << id;
    EXPECT_TRUE(HouseArticleKinds::IsReservableArticle(91));
    EXPECT_FALSE(HouseArticleKinds::IsReservableArticle(7));  // beds act at once
}

TEST(HouseContentTest, CatalogueHoldsEveryIdWithItsKindAndThumbnail) {
    const auto& content = HouseTest::Content();
    for (int id = 0; id <= 92; ++id) {
        const Engine::GameObject& article = content.articlePool->GetArticleOfId(id);
        EXPECT_EQ(article.name, std::to_string(id));
        EXPECT_GT(content.articlePool->GetPriceOfArticle(id), 0) << id;
        const Engine::Vec3 size = Engine::RenderedBounds(article).Size();
        // The product is above zero just when both width and depth are, so an article without a
        // footprint fails here.
        EXPECT_GT(size.x * size.z, 0.0f) << id;
    }
    EXPECT_THROW(content.articlePool->GetArticleOfId(93), std::out_of_range);
    for (int id = 0; id <= 13; ++id)
        EXPECT_NO_THROW(content.floorMatPool->GetMaterialOfId(id)) << id;
    const int pieces[] = {5, 9, 16, 22};
    for (std::size_t c = 0; c < 4; ++c) {
        // One child of a configuration is not a floor piece, hence the - 1. The counts are also
        // the number of material fields a layout of that configuration needs.
        EXPECT_EQ(static_cast<int>(content.houseConfigurations[c]->ChildCount()) - 1, pieces[c]);
    }
}

}  // namespace
