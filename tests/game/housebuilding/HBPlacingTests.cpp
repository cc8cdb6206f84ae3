/*
 * Plays the building mode's shop, placing, moving and deleting through button presses and cell
 * touches, then checks the manager's state, the house's article list, the money and the stored
 * layout. Game data is static, so a test sets money or playerHouse before Load() for the scene to
 * start from them. StartPlacing() chooses an article, a touch on open floor brings up its copy,
 * and "Buy" makes that copy an article of the house. Moving goes through "Move furniture", a
 * tapped article and "Move", and ends with "Confirm", "Cancel" or "Back".
 */
#include <gtest/gtest.h>

#include "Camera/PanZoom.h"
#include "General/GameData.h"
#include "HouseBuilding/HBHouseArticleBehaviour.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "UI/UIStyle.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "game/housebuilding/HBSceneFixture.h"

namespace {

namespace G = Korvani::General;
using Korvani::General::Vector2Int;
using Korvani::HouseBuilding::PlacingMode;
using Korvani::HouseRepresentation::HouseRepUtils;

// Footprints are measured here from rendered bounds rather than read from the manager's
// articleSize, so they check what is on the screen independently of the manager's own figures.
class HBPlacingTest : public HBTest::HBSceneFixture {
  protected:
    // Null right after a purchase, although placing goes on; the next touch on open floor fills it
    // again.
    Engine::GameObject* Copy() { return Manager().objectPlacing.Get(); }
    // The placement plane's footprint in cells, as it lies in the world now.
    Vector2Int PlaneCells() {
        const Engine::Vec3 size = Engine::RenderedBounds(*Manager().placementPlane).Size();
        // The height is passed as 0, so only the x and z extents can decide the footprint.
        return HouseRepUtils::GetArticleSize(Content().grid, {size.x, 0, size.z});
    }
    // The first catalogue article whose unrotated footprint is w x d cells.
    static std::int32_t ArticleOfFootprint(Vector2Int footprint) {
        // Catalogue articles are named by their id, which is why the name converts to a number.
        // Only the shared content is read, so this works before Load().
        for (const auto& article : Content().articlePool->articles) {
            const Engine::Vec3 size = Engine::RenderedBounds(*article).Size();
            if (HouseRepUtils::GetArticleSize(Content().grid, size) == footprint)
                return std::stoi(article->name);
        }
        // Callers must check for -1 before using the id, as the tests do with ASSERT_GE.
        return -1;
    }
    std::size_t WindowCount() { return ui_.Windows().size(); }
};

constexpr std::int32_t kRedRug = 14;  // a carpet, $90
constexpr std::int32_t kSofa = 80;
constexpr Vector2Int kFreeCell{-8, 4};  // open floor of the starting house's living room
constexpr Vector2Int kOtherFreeCell{-6, -4};
constexpr Vector2Int kSofaCell{-12, -7};  // under the starting house's sofa

TEST_F(HBPlacingTest, TheShopShowsEveryArticleWithItsThumbnailAndPriceAndNothingChosen) {
    Load();
    auto& m = Manager();
    const auto& pool = *Content().articlePool;
    // Fatal on a mismatch, because the loop below uses the same index for the slots, the articles,
    // the thumbnails and the prices.
    ASSERT_EQ(m.articleContainer->ChildCount(), pool.articles.size());
    for (std::size_t i = 0; i < pool.articles.size(); ++i) {
        const Engine::GameObject& slot = m.articleContainer->Child(i);
        EXPECT_EQ(slot.name, "Shop " + pool.articles[i]->name);
        EXPECT_EQ(slot.Child(0).GetComponent<Engine::Image>()->picture, pool.thumbnails[i]);
        EXPECT_EQ(slot.Child(1).GetComponent<Engine::Label>()->text,
                  "$" + std::to_string(pool.prices[i]));
    }
    // -1 stands for no choice; the hidden "Try" button, the empty price and the transparent
    // picture must agree with it.
    EXPECT_EQ(m.numArticleSel, -1);
    EXPECT_FALSE(m.tryArticleBut->gameObject().ActiveInHierarchy());
    EXPECT_EQ(m.selArticlePrice->text, "");
    EXPECT_EQ(m.selArticlePres->picture, m.transparent);
    EXPECT_EQ(m.moneyTexts.front()->text, "$350");
    EXPECT_FALSE(m.cam->movementsEnabled);
    EXPECT_TRUE(m.gridGO->ActiveSelf());
    // every page can be shown, the last holds what is left
    m.ShowShopPage(m.ShopPageCount() - 1);
    // Paging switches slots on and off but keeps them as children, so the last and the first slot
    // can both be reached by index on whichever page is shown.
    EXPECT_TRUE(m.articleContainer->Child(pool.articles.size() - 1).ActiveSelf());
    EXPECT_FALSE(m.articleContainer->Child(0).ActiveSelf());
    EXPECT_FALSE(m.nextShopPage->interactable);
}

TEST_F(HBPlacingTest, BuyingACarpetPlacesItAtTheTouchedCellAndReachesItsGoal) {
    G::GameData::money = 400;
    Load();
    StartPlacing(kRedRug);
    EXPECT_EQ(Manager().placingMode, PlacingMode::placing);
    EXPECT_FALSE(Manager().confirmButton->gameObject().ActiveInHierarchy());
    TouchCell(kFreeCell);
    ASSERT_NE(Copy(), nullptr);
    // The collider is off while the copy is being placed and must be on again once it is bought,
    // which is checked further down.
    EXPECT_FALSE(Copy()->GetComponent<Engine::BoxCollider>()->enabled);
    EXPECT_EQ(Manager().cellHit, kFreeCell);
    // Counted while the copy already exists, so the growth by one below proves that a copy joins
    // the house's list only when it is bought.
    const std::size_t before = House().houseArticles.size();
    ASSERT_TRUE(Click("Buy"));
    ASSERT_EQ(House().houseArticles.size(), before + 1);
    const auto& bought = *House().houseArticles.back();
    EXPECT_EQ(bought.id, kRedRug);
    EXPECT_EQ(bought.position, kFreeCell);
    EXPECT_EQ(bought.rotation, "0");
    EXPECT_TRUE(bought.gameObject->GetComponent<Engine::BoxCollider>()->enabled);
    EXPECT_NE(bought.gameObject->GetComponent<Korvani::HouseBuilding::HBHouseArticleBehaviour>(),
              nullptr);
    EXPECT_EQ(bought.gameObject->Parent(), &House().gameObject());
    EXPECT_EQ(TopText(), "Objective achieved : Buy a new carpet. Reward : $35");
    // 400 less the price of 90 leaves 310, and the goal's reward of 35 brings it to 345.
    EXPECT_EQ(G::GameData::money, 400 - 90 + 35);
    EXPECT_EQ(Manager().moneyTexts.front()->text, "$345");  // the reward shown too
    // The mode stays on placing with no copy in hand, so the player can touch another cell and buy
    // the same article again.
    EXPECT_EQ(Manager().objectPlacing.Get(), nullptr);
    EXPECT_EQ(Manager().placingMode, PlacingMode::placing);
}

TEST_F(HBPlacingTest, OnlyCarpetsAndBedsReachAGoalAndEachOnlyOnce) {
    // Only the sign of goal is used below: zero or more means that the first purchase opens one
    // window.
    struct Case {
        std::int32_t id;
        int goal;  // -1: none
    };
    const Case cases[] = {{kRedRug, 15}, {74, 15}, {9, 16}, {5, 16}, {2, -1}, {60, -1}};
    for (const Case& c : cases) {
        // Money and attained goals are static and would carry over from the previous case, so they
        // are reset before each scene is built.
        KorvaniTest::ResetGameData();
        G::GameData::money = 5000;
        // the money goals are reached already: only the purchase's own window can open
        for (int goal : {9, 10, 11})
            G::GameData::attainedGameObjectives.push_back(
                G::GameParams::gameParams->gameObjectives.at(static_cast<std::size_t>(goal)));
        Load();
        for (int round = 0; round < 2; ++round) {
            // The shop is used in the first round only; the second round relies on the choice
            // outlasting the purchase.
            if (round == 0)
                StartPlacing(c.id);
            TouchCell(round == 0 ? kFreeCell : kOtherFreeCell);
            ASSERT_TRUE(Click("Buy")) << c.id;
            ui_.Frames(1);
            // A rug gives 1 in round 0 and 0 in round 1, since its goal is reached by then;
            // article 2 gives 0 in both rounds.
            const std::size_t expected = c.goal >= 0 && round == 0 ? 1 : 0;
            ASSERT_EQ(WindowCount(), expected) << "article " << c.id << " round " << round;
            if (expected > 0) {
                // The three goals put in beforehand plus the one just reached.
                EXPECT_EQ(G::GameData::attainedGameObjectives.size(), 4u);
                // The window has to be closed here, or the next round would count it as its own.
                ASSERT_TRUE(Click("Ok"));
            }
        }
        // bought twice in a row from one choice in the shop
        EXPECT_EQ(Article(c.id, 1) != nullptr, true) << c.id;
    }
}

TEST_F(HBPlacingTest, WithoutEnoughMoneyNothingIsBoughtAndTheCopyStays) {
    // One dollar short of the rug's price of 90, the closest amount that must be refused.
    G::GameData::money = 89;
    Load();
    StartPlacing(kRedRug);
    TouchCell(kFreeCell);
    const std::size_t before = House().houseArticles.size();
    ASSERT_TRUE(Click("Buy"));
    EXPECT_EQ(TopText(), "You don't have enough money to buy this item");
    EXPECT_EQ(G::GameData::money, 89);
    EXPECT_EQ(House().houseArticles.size(), before);
    // The refusal leaves both the copy and its plane in place, so the player can go on without
    // choosing again.
    ASSERT_NE(Copy(), nullptr);
    EXPECT_TRUE(Manager().placementPlane->ActiveSelf());
    ASSERT_TRUE(Click("Ok"));
    // leaving placing takes the copy away; the house is as it was
    ASSERT_TRUE(Click("Back"));
    ui_.Frames(1);
    // Objects of an article are looked up by its id as their name; finding none shows that the
    // copy was taken out of the scene and not just hidden from the manager.
    EXPECT_EQ(rt_.scenes.Active()->FindAll(std::to_string(kRedRug)).size(), 0u);
    EXPECT_EQ(Manager().placingMode, PlacingMode::noMode);
    EXPECT_TRUE(Manager().houseBuildingHome->ActiveSelf());
}

TEST_F(HBPlacingTest, APointerOverFurnitureDoesNotMoveTheCopy) {
    Load();
    StartPlacing(kRedRug);
    TouchCell(kFreeCell);
    // Kept by value, because the comparison needs the place from before the second touch.
    const Engine::Vec3 at = Copy()->transform.Position();
    // The pointer meets the sofa here and not the floor, so neither the hit cell nor the copy may
    // change.
    TouchCell(kSofaCell);
    EXPECT_EQ(Manager().cellHit, kFreeCell);
    EXPECT_EQ(Copy()->transform.Position(), at);
    // dragging over the floor follows the pointer cell by cell
    DragCells(kFreeCell, kOtherFreeCell);
    EXPECT_EQ(Manager().cellHit, kOtherFreeCell);
}

TEST_F(HBPlacingTest, TheCameraToggleColoursItsButtonsAndLetsTheDragPanInstead) {
    Load();
    StartPlacing(kRedRug);
    TouchCell(kFreeCell);
    auto& m = Manager();
    ASSERT_TRUE(Click("Camera"));
    EXPECT_TRUE(m.cameraMovementsEnabled);
    EXPECT_TRUE(m.cam->movementsEnabled);
    // The toggle has two buttons for the same state, and both must show it.
    for (auto* button : {m.cameraButton.Get(), m.cameraMoveDropButton.Get()})
        EXPECT_EQ(button->gameObject().GetComponent<Engine::Image>()->color,
                  Korvani::UI::Style::kPrimary);  // "#6195FF"
    // The same drag moves the copy when the camera is off; here the hit cell must stay where the
    // touch left it.
    DragCells(kFreeCell, kOtherFreeCell);
    EXPECT_EQ(m.cellHit, kFreeCell);
    ASSERT_TRUE(Click("Camera"));
    EXPECT_FALSE(m.cam->movementsEnabled);
    EXPECT_EQ(m.cameraButton->gameObject().GetComponent<Engine::Image>()->color,
              Engine::Color::White());
}

TEST_F(HBPlacingTest, TheFootprintTurnsWithTheArticleAndShowsTakenAndOffFloorCells) {
    // Searched by size, so the test depends on the catalogue having a 4 x 2 article and not on its
    // id.
    const std::int32_t id = ArticleOfFootprint({4, 2});
    ASSERT_GE(id, 0);
    G::GameData::money = 5000;
    Load();
    StartPlacing(id);
    TouchCell(kFreeCell);
    auto& m = Manager();
    const Vector2Int unrotated = m.articleSize;
    ASSERT_EQ(unrotated, (Vector2Int{4, 2}));
    // Four turns come back to "0"; the fifth shows that the cycle starts over and leaves the
    // article at "90" for the colour checks below.
    const char* rotations[] = {"90", "180", "270", "0", "90"};
    for (const char* expected : rotations) {
        ASSERT_TRUE(Click("Turn"));
        EXPECT_EQ(m.rotation, expected);
        // A quarter turn swaps width and depth, so 4 x 2 becomes 2 x 4, while a half turn keeps
        // them.
        const bool across = m.rotation == "90" || m.rotation == "270";
        const Vector2Int footprint = across ? Vector2Int{2, 4} : unrotated;
        EXPECT_EQ(PlaneCells(), footprint) << expected;
        // the turned article covers its footprint, corner at the touched cell
        const Engine::Bounds b = Engine::RenderedBounds(*Copy());
        EXPECT_EQ(HouseRepUtils::GetArticleSize(Content().grid, b.Size()), footprint);
        const auto& grid = Content().grid;
        // The centre lies half a footprint from the touched corner: across, x is -8 + 1 = -7 cells
        // and z is 4 + 2 = 6 cells. The grid's centre is not added, so the formula is for a grid
        // centred on the origin.
        EXPECT_NEAR(b.Center().x,
                    grid.cellSize * (static_cast<float>(kFreeCell.x) + footprint.x * 0.5f), 0.02f);
        EXPECT_NEAR(b.Center().z,
                    grid.cellSize * (static_cast<float>(kFreeCell.y) + footprint.y * 0.5f), 0.02f);
    }
    // The plane has one coloured part per tile. The colours are read anew at each call, so the
    // function must be called again after every touch.
    const auto tileColours = [&m] {
        std::vector<Engine::Color> colours;
        for (const auto& part : m.placementPlane->GetComponent<Engine::MeshRenderer>()->parts)
            colours.push_back(part.color);
        return colours;
    };
    for (const Engine::Color c : tileColours())
        EXPECT_EQ(c, m.placementPlaneMat);
    // over the sofa: some cells taken, none refused
    TouchCell({-13, -9});  // just beside the sofa, the footprint across it
    // Still turned to 90, the 2 x 4 footprint covers x -13 to -12 and z -9 to -6, which takes in
    // the sofa's cell at -12, -7.
    const auto over = tileColours();
    EXPECT_NE(std::count(over.begin(), over.end(), m.placementPlaneTakenMat), 0);
    // against the house's back wall (z = 15 cells): the cells beyond it are off the floor
    TouchCell({-3, 14});
    EXPECT_EQ(m.cellHit, (Vector2Int{-3, 14}));
    const auto edge = tileColours();
    // The footprint takes rows 14 to 17, of which only row 14 lies before the wall, so free and
    // off-floor colours must both occur.
    EXPECT_NE(std::count(edge.begin(), edge.end(), m.placementPlaneOffFloorMat), 0);
    EXPECT_NE(std::count(edge.begin(), edge.end(), m.placementPlaneMat), 0);
    ASSERT_TRUE(Click("Buy"));  // allowed anyway
    EXPECT_EQ(House().houseArticles.back()->position, (Vector2Int{-3, 14}));
}

TEST_F(HBPlacingTest, MovingAnArticleAtNinetyWithoutMovingThePointerKeepsItsCellAndTurn) {
    const std::int32_t id = ArticleOfFootprint({2, 1});
    ASSERT_GE(id, 0);
    // An article is stored as id, cell, rotation and details joined by underscores, so this house
    // holds one article, at cell -8, 4 and turned by 90.
    G::GameData::playerHouse = "1;13;0;0;1;0;" + std::to_string(id) + "_-8,4_90_no details";
    Load();
    ASSERT_TRUE(Click("Move furniture"));
    const auto article = Article(id);
    ASSERT_NE(article, nullptr);
    const Engine::Vec3 before = article->gameObject->transform.Position();
    // Called directly instead of tapping, so that no pointer position reaches the manager before
    // "Confirm".
    Manager().ClickedOnHouseArticle(*article->gameObject);
    ASSERT_TRUE(Click("Move"));
    EXPECT_EQ(Manager().placingMode, PlacingMode::moving);
    // articleSize stays unrotated even for an article picked up at 90; only the plane shows the
    // turned footprint, 1 x 2.
    EXPECT_EQ(Manager().articleSize, (Vector2Int{2, 1}));
    EXPECT_EQ(PlaneCells(), (Vector2Int{1, 2}));
    ASSERT_TRUE(Click("Confirm"));
    // With no touch made, cell and turn can only come from the article itself; a default cell or a
    // rotation of "0" would show here.
    EXPECT_EQ(article->position, (Vector2Int{-8, 4}));
    EXPECT_EQ(article->rotation, "90");
    EXPECT_EQ(article->gameObject->transform.Position(), before);
    EXPECT_TRUE(article->gameObject->GetComponent<Engine::BoxCollider>()->enabled);
    EXPECT_EQ(Manager().placingMode, PlacingMode::noMode);
}

TEST_F(HBPlacingTest, TurningTwiceWhileMovingThenCancellingPutsTheArticleBackAsItWas) {
    Load();
    ASSERT_TRUE(Click("Move furniture"));
    const auto sofa = Article(kSofa);
    // Position and turn are copied before the move, as the sofa's own transform changes during it.
    const Engine::Vec3 position = sofa->gameObject->transform.Position();
    const Engine::Quat turn = sofa->gameObject->transform.Rotation();
    TapArticle(kSofa);
    ASSERT_TRUE(Click("Move"));
    DragCells(kFreeCell, kOtherFreeCell);
    EXPECT_EQ(Manager().cellHit, kOtherFreeCell);
    ASSERT_TRUE(Click("Turn"));
    ASSERT_TRUE(Click("Turn"));
    // The sofa starts at 270, so two turns lead through 0 to 90.
    EXPECT_EQ(Manager().rotation, "90");
    ASSERT_TRUE(Click("Cancel"));
    EXPECT_EQ(sofa->position, (Vector2Int{-13, -8}));
    EXPECT_EQ(sofa->rotation, "270");
    const Engine::Vec3 now = sofa->gameObject->transform.Position();
    EXPECT_NEAR(now.x, position.x, 1e-4f);
    EXPECT_NEAR(now.z, position.z, 1e-4f);
    const Engine::Quat back = sofa->gameObject->transform.Rotation();
    // A quaternion and its negative describe the same turn, so the absolute value of their dot
    // product is compared with 1.
    EXPECT_NEAR(std::fabs(back.w * turn.w + back.x * turn.x + back.y * turn.y + back.z * turn.z),
                1.0f, 1e-5f);
    ui_.Frames(1);
    EXPECT_EQ(Manager().placementPlane.Get(), nullptr);
    // while an article is being moved another cannot be picked up
    TapArticle(kSofa);
    // The move is started again so that the tap on the table falls while the sofa is in hand; no
    // window may open for it.
    ASSERT_TRUE(Click("Move"));
    TapArticle(61);  // the table
    ui_.Frames(1);
    EXPECT_TRUE(ui_.Windows().empty());
    ASSERT_TRUE(Click("Back"));
    EXPECT_EQ(Manager().placingMode, PlacingMode::noMode);
    EXPECT_FALSE(Manager().canClickOnHouseArticles);
}

TEST_F(HBPlacingTest, DeletingAnArticleAsksFirstAndGivesNoMoneyBack) {
    Load();
    ASSERT_TRUE(Click("Move furniture"));
    const std::size_t before = House().houseArticles.size();
    TapArticle(kSofa);
    ASSERT_TRUE(Click("Delete"));
    EXPECT_EQ(TopText(), "Do you want to delete this item?");
    ASSERT_TRUE(Click("No"));
    // "No" must leave the list alone; the article is then tapped afresh to ask again.
    EXPECT_EQ(House().houseArticles.size(), before);
    TapArticle(kSofa);
    ASSERT_TRUE(Click("Delete"));
    ASSERT_TRUE(Click("Yes"));
    ui_.Frames(1);
    // Both the list entry and the scene object have to go, so each is checked.
    EXPECT_EQ(House().houseArticles.size(), before - 1);
    EXPECT_EQ(Article(kSofa), nullptr);
    EXPECT_EQ(rt_.scenes.Active()->Find(std::to_string(kSofa)), nullptr);
    EXPECT_EQ(G::GameData::money, 350);
}

TEST_F(HBPlacingTest, LeavingWritesEveryBoughtMovedAndDeletedArticleAndOpensTheHouse) {
    G::GameData::money = 400;
    Load();
    StartPlacing(kRedRug);
    TouchCell(kFreeCell);
    ASSERT_TRUE(Click("Buy"));
    // The rug reaches its goal, and that window must be closed before the next touch can reach the
    // floor.
    ASSERT_TRUE(Click("Ok"));
    TouchCell(kOtherFreeCell);  // another copy, never bought
    ASSERT_TRUE(Click("Back"));
    ASSERT_TRUE(Click("Move furniture"));
    TapArticle(61);  // the table: moved
    ASSERT_TRUE(Click("Move"));
    DragCells({-9, -1}, {-9, -2});
    ASSERT_TRUE(Click("Confirm"));
    TapArticle(kSofa);  // the sofa: deleted
    ASSERT_TRUE(Click("Delete"));
    ASSERT_TRUE(Click("Yes"));
    // The first "Back" leaves the moving of furniture; "Back to house" then leaves the building
    // scene.
    ASSERT_TRUE(Click("Back"));
    ASSERT_TRUE(Click("Back to house"));
    ui_.Frames(1);
    EXPECT_EQ(rt_.scenes.ActiveName(), "House");
    const std::string& layout = G::GameData::playerHouse;
    EXPECT_EQ(layout.find(";80_"), std::string::npos);
    EXPECT_NE(layout.find(";61_-9,-2_0_no details;"), std::string::npos) << layout;
    // The text after the last semicolon is the last article stored, and a bought article is added
    // at the end.
    EXPECT_EQ(layout.substr(layout.rfind(';') + 1), "14_-8,4_0_no details") << layout;
    EXPECT_EQ(layout.find("14_-6,-4"), std::string::npos);
}

}  // namespace
