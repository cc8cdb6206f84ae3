// Placing a bought article, moving, turning and deleting furniture.
#include <stdexcept>

#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "HouseBuilding/HBHouseArticleBehaviour.h"
#include "HouseBuilding/HBManager.h"
#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/HouseArticleKinds.h"
#include "HouseRepresentation/HouseRepUtils.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "UI/UIWindowsManager.h"
#include "engine/BoxCollider.h"
#include "engine/MeshRenderer.h"
#include "engine/Runtime.h"
#include "engine/SoundService.h"

namespace Korvani::HouseBuilding {

namespace {

using General::GameData;
using HouseRepresentation::HouseArticleKinds;
using HouseRepresentation::HouseRepUtils;

// Goal numbers reported by ReportPurchaseGoal for the two kinds of article that have one.
constexpr int kBuyCarpetGoal = 15;
constexpr int kBuyBedGoal = 16;

// The collider is off while an object follows the pointer, and back on once it is bought,
// confirmed or returned. An object without a box collider is left as it is.
void SetColliderEnabled(Engine::GameObject& object, bool enabled) {
    if (auto* collider = object.GetComponent<Engine::BoxCollider>())
        collider->enabled = enabled;
}

// Rotations are kept as text, as the article records hold them. Four turns come back to the start;
// "270" and any unknown text both give "0".
std::string NextRotation(const std::string& rotation) {
    if (rotation == "0")
        return "90";
    if (rotation == "90")
        return "180";
    if (rotation == "180")
        return "270";
    return "0";
}

// An article's object is named after its id, so the name must stay a plain number for turning and
// buying to work.
std::int32_t IdOf(const Engine::GameObject& object) {
    return HouseRepUtils::ParseLayoutInt(object.name, "article id");
}

}  // namespace

// --- placing --------------------------------------------------------------------------------

void HBManager::StartPlacing() {
    // The selection is tested first, so that with nothing selected the mode isn't changed.
    if (numArticleSel < 0 || !ChangeMode(PlacingEvent::StartPlacing))
        return;
    canClickOnFloors = false;
    ShowMenu(articlePositioningMenu);
    objectToPlace = articlePool->articles.at(static_cast<std::size_t>(numArticleSel));
    // There is nothing to confirm or turn yet; FollowPointer shows the buttons once the pointer
    // finds the floor.
    ShowPlacingButtons(false);
    Show(gridGO, true);
    cellMap_ = HBCellMap::Of(*houseRepresenter);
    // Forgets the cell of an earlier placing. Without this, a first touch on that same cell would
    // count as no movement and the new copy wouldn't be positioned.
    hasCell_ = false;
    UpdatePlacingHint();
}

void HBManager::FollowPointer() {
    Engine::Vec3 point;
    // With no floor under the pointer, the object keeps its last cell.
    if (!FloorPointUnderPointer(point))
        return;
    if (placingMode == PlacingMode::placing) {
        ShowPlacingButtons(true);
        // The copy is made at the first touch of the floor, and again after each purchase, because
        // BuyArticle clears the reference. In moving mode the object already exists.
        if (!objectPlacing)
            CreatePlacingCopy();
    }
    const General::Vector2Int cell = grid.GetCellFromPoint(point);
    if (hasCell_ && cell == cellHit)
        return;  // the pointer stays within its cell: nothing moves
    cellHit = cell;
    hasCell_ = true;
    UpdatePlacementObjectsPos();
}

void HBManager::CreatePlacingCopy() {
    Engine::GameObject& copy = Engine::Instantiate(*objectToPlace, *gameObject().GetScene());
    // IdOf reads the id back from this name, so the copy must bear exactly the template's.
    copy.name = objectToPlace->name;
    SetColliderEnabled(copy, false);
    // Reset before the highlight is made, since MakePlacementPlane notes the current rotation as
    // its starting turn.
    rotation = "0";
    MakePlacementPlane(copy);
    // Still unrotated: its bounds are the footprint as the catalogue has it.
    articleSize = HouseRepUtils::GetArticleSize(grid, Engine::RenderedBounds(copy).Size());
    objectPlacing = copy.GetRef();
}

void HBManager::MakePlacementPlane(Engine::GameObject& object) {
    // Removes an earlier highlight first, so that no more than one is in the scene.
    DestroyPlacementPlane();
    // The size comes from the object as it stands now. An article picked up already turned
    // therefore gets a highlight of the turned shape, with no turn of its own.
    Engine::GameObject& plane = HBFootprintHighlight::Create(
        *gameObject().GetScene(), grid, Engine::RenderedBounds(object).Size(), placementPlaneMat);
    placementPlane = plane.GetRef();
    planeStartDegrees_ = HouseRepUtils::RotationDegrees(rotation);
}

void HBManager::DestroyPlacementPlane() {
    Engine::Destroy(placementPlane.Get());
    placementPlane = {};
}

void HBManager::UpdatePlacementObjectsPos() {
    Engine::GameObject* object = objectPlacing.Get();
    if (object == nullptr)
        return;
    // The result holds two floor points: the first is for the object and the second for the
    // highlight. Their y is the world's z.
    const auto placement =
        HouseRepUtils::GetWorldPosFromCellPos(grid, cellHit, rotation, articleSize, *object);
    // The small lift keeps the highlight from lying in the same plane as the grid, where the two
    // would flicker.
    if (Engine::GameObject* plane = placementPlane.Get())
        plane->transform.SetPosition({placement[1].x, grid.y + 0.01f, placement[1].y});
    object->transform.SetPosition({placement[0].x, 0, placement[0].y});
    // Comes after the move, so that the colours are worked out for the cells the highlight now
    // covers.
    RecolourPlacementPlane();
}

void HBManager::RecolourPlacementPlane() {
    if (Engine::GameObject* plane = placementPlane.Get()) {
        HBFootprintHighlight::Colour(
            *plane, grid, cellMap_,
            {placementPlaneMat, placementPlaneTakenMat, placementPlaneOffFloorMat});
    }
}

// Each turn is a further 90 degrees; the object's turn is set from its template's each time, so
// that any number of turns leaves it exactly as a house built from the layout would stand it.
void HBManager::RotatePlacementObjects() {
    rotation = NextRotation(rotation);
    const int degrees = HouseRepUtils::RotationDegrees(rotation);
    if (Engine::GameObject* object = objectPlacing.Get())
        TurnObjectTo(*object, IdOf(*object), rotation);
    // The highlight turns relative to the angle it was made at. For an article picked up at 90,
    // turning to 180 gives it 90, and turning on to 0 gives -90, the same as 270.
    if (Engine::GameObject* plane = placementPlane.Get())
        plane->transform.localRotation =
            Engine::Quat::Yaw(static_cast<float>(degrees - planeStartDegrees_));
    // The position depends on the rotation as well as the cell, so it is worked out again even
    // though the cell is unchanged.
    UpdatePlacementObjectsPos();
}

void HBManager::TurnObjectTo(Engine::GameObject& object, std::int32_t id,
                             const std::string& rot) const {
    const Engine::GameObject& catalogued = articlePool->GetArticleOfId(id);
    // The order of the product matters: the template's own turn comes first, then the yaw.
    // Swapping them would stand a template that is tilted by itself differently.
    object.transform.localRotation =
        catalogued.transform.localRotation *
        Engine::Quat::Yaw(static_cast<float>(HouseRepUtils::RotationDegrees(rot)));
}

void HBManager::BuyArticle() {
    Engine::GameObject* object = objectPlacing.Get();
    // The mode test keeps an article that is merely being moved from being paid for again.
    if (object == nullptr || placingMode != PlacingMode::placing)
        return;
    const std::int32_t id = IdOf(*object);
    const std::int32_t price = articlePool->GetPriceOfArticle(id);
    if (GameData::money < price) {
        // The copy stays under the finger: the player may go back or keep looking.
        ShowMessage("You don't have enough money to buy this item");
        return;
    }
    GameData::money -= price;
    Engine::Runtime::Instance().Sound().Play(Engine::Sounds::kPurchase);
    UpdateMoneyTexts();
    // The copy itself becomes the furniture: it is hung under the house, made solid again and
    // recorded with its cell, rotation and id.
    object->SetParent(&houseRepresenter->gameObject());
    SetColliderEnabled(*object, true);
    houseRepresenter->AddArticle(*object, cellHit, rotation, id);
    // Lets go of the bought object. If the reference were kept, LeavePlacing would destroy it and
    // the next touch wouldn't make a new copy.
    objectPlacing = {};
    rotation = "0";
    hasCell_ = false;
    ShowPlacingButtons(false);
    DestroyPlacementPlane();
    // AddArticle has just appended the record, so it is the last in the list.
    AttachArticleBehaviour(houseRepresenter->houseArticles.back());
    // The same template stays chosen: the next touch on the floor places another one.
    cellMap_ = HBCellMap::Of(*houseRepresenter);
    ReportPurchaseGoal(id);
}

// Articles other than carpets and beds attain no goal here, but the money is refreshed for them as
// well.
void HBManager::ReportPurchaseGoal(std::int32_t id) {
    if (HouseArticleKinds::IsArticleCarpet(id))
        General::GeneralUtils::GameObjectiveIsAttained(kBuyCarpetGoal);
    else if (HouseArticleKinds::IsArticleBed(id))
        General::GeneralUtils::GameObjectiveIsAttained(kBuyBedGoal);
    // A goal's reward is money too.
    UpdateMoneyTexts();
}

void HBManager::LeavePlacing() {
    if (!ChangeMode(PlacingEvent::LeavePlacing))
        return;
    // Only an unbought copy can still be held here, so furniture already paid for stays in the
    // house.
    Engine::Destroy(objectPlacing.Get());
    DestroyPlacementPlane();
    objectPlacing = {};
    rotation = "0";
    hasCell_ = false;
    ShowMenu(houseBuildingHome);
}

void HBManager::ShowPlacingButtons(bool shown) {
    Show(confirmButton, shown);
    Show(rotateButton, shown);
}

void HBManager::UpdatePlacingHint() {
    Engine::Label* hint = placingHint.Get();
    if (hint == nullptr || numArticleSel < 0)
        return;
    const auto i = static_cast<std::size_t>(numArticleSel);
    // Names and prices run parallel to the articles, so the selected index serves all three lists.
    hint->text = "Touch the floor to place the " + articlePool->names.at(i) + " ($" +
                 std::to_string(articlePool->prices.at(i)) + ")";
}

// --- moving and deleting --------------------------------------------------------------------

void HBManager::OpenMoveMenu() {
    if (!ChangeMode(PlacingEvent::OpenMoveMenu))
        return;
    canClickOnFloors = false;
    ShowMenu(moveDropMenu);
    canClickOnHouseArticles = true;
    // These buttons stay hidden until an article has been chosen and StartMoving accepts it.
    ShowMovingButtons(false);
    Show(gridGO, true);
}

void HBManager::ClickedOnHouseArticle(Engine::GameObject& article) {
    // While an article is being moved, it is confirmed or cancelled before another is chosen.
    if (!canClickOnHouseArticles || placingMode == PlacingMode::moving)
        return;
    auto* behaviour = article.GetComponent<HBHouseArticleBehaviour>();
    if (behaviour == nullptr || !behaviour->houseArticle)
        throw std::logic_error("a tapped article has no record");
    // Both handlers take their own share of the record, which stays valid while the window is open
    // even if the article leaves the house's list meanwhile.
    const ArticlePtr record = behaviour->houseArticle;
    Engine::Ref<HBManager> self = Engine::RefTo(this);
    UIWindowsMan->Create2ButtonsWindow(
        Canvas(), "Move", "Delete",
        [self, record] {
            if (HBManager* m = self.Get())
                m->StartMoving(record);
        },
        [self, record] {
            if (HBManager* m = self.Get())
                m->AskToDelete(record);
        },
        true, true);
}

void HBManager::StartMoving(const ArticlePtr& article) {
    // An article deleted since the window opened has no object any more. That is tested before the
    // mode changes, so the menu doesn't get stuck in moving mode.
    Engine::GameObject* object = article ? article->gameObject.Get() : nullptr;
    if (object == nullptr || !ChangeMode(PlacingEvent::ChooseMove))
        return;
    ShowMovingButtons(true);
    movingArticle = article;
    objectPlacing = object->GetRef();
    SetColliderEnabled(*object, false);
    // The rotation must be set before the highlight is made, and the starting one is kept for
    // CancelMoving.
    rotation = initialMovingRot = article->rotation;
    MakePlacementPlane(*object);  // from its current, turned bounds
    const General::Vector2Int turned =
        HouseRepUtils::GetArticleSize(grid, Engine::RenderedBounds(*object).Size());
    // articleSize is kept as the unturned footprint, while the bounds are measured turned. An
    // article of 1 by 2 cells standing at 90 measures 2 by 1, and swapping the sides gives 1 by 2
    // again.
    articleSize =
        rotation == "90" || rotation == "270" ? General::Vector2Int{turned.y, turned.x} : turned;
    cellHit = initialMovingPos = article->position;
    // The article already has a cell, so a pointer still within it moves nothing.
    hasCell_ = true;
    // The map is renewed before the call below, which colours the highlight from it.
    cellMap_ = HBCellMap::Of(*houseRepresenter, article.get());
    UpdatePlacementObjectsPos();
}

void HBManager::ConfirmMoving() {
    if (!movingArticle || !ChangeMode(PlacingEvent::ConfirmMove))
        return;
    ShowMovingButtons(false);
    // The record is written only here. Until then the move exists just in the scene, which is what
    // makes cancelling possible.
    movingArticle->position = cellHit;
    movingArticle->rotation = rotation;
    if (Engine::GameObject* object = objectPlacing.Get())
        SetColliderEnabled(*object, true);
    objectPlacing = {};
    movingArticle = nullptr;
    rotation = "0";
    DestroyPlacementPlane();
}

void HBManager::CancelMoving() {
    // When nothing is being moved the table refuses and the method ends here, so LeaveMoveMenu can
    // call it in either case.
    if (!ChangeMode(PlacingEvent::CancelMove))
        return;
    Engine::GameObject* object = objectPlacing.Get();
    if (movingArticle && object != nullptr) {
        // Back where and as the record has it; the record was never changed.
        TurnObjectTo(*object, movingArticle->id, initialMovingRot);
        // Worked out after the object has been turned back, as the object itself goes into the
        // calculation. The unturned articleSize still fits, because the starting rotation is
        // passed with it.
        const auto placement = HouseRepUtils::GetWorldPosFromCellPos(
            grid, initialMovingPos, initialMovingRot, articleSize, *object);
        object->transform.SetPosition({placement[0].x, 0, placement[0].y});
        SetColliderEnabled(*object, true);
        DestroyPlacementPlane();
    }
    objectPlacing = {};
    movingArticle = nullptr;
    rotation = "0";
    ShowMovingButtons(false);
}

void HBManager::LeaveMoveMenu() {
    // A move still open is undone before leaving, so the furniture again stands where its record
    // says.
    CancelMoving();
    ShowMenu(houseBuildingHome);
    canClickOnHouseArticles = false;
}

void HBManager::ShowMovingButtons(bool shown) {
    Show(confirmMoveButton, shown);
    Show(cancelMoveButton, shown);
    Show(rotateMovingButton, shown);
}

void HBManager::AskToDelete(const ArticlePtr& article) {
    Engine::Ref<HBManager> self = Engine::RefTo(this);
    // Nothing is deleted before the player answers "Yes"; the handler for "No" is empty.
    UIWindowsMan->CreateConfirmStyleWindow(
        Canvas(), "Do you want to delete this item?", "Yes", "No",
        [self, article] {
            if (HBManager* m = self.Get())
                m->DeleteArticle(article);
        },
        [] {}, true, true);
}

// No money comes back for a deleted article.
void HBManager::DeleteArticle(const ArticlePtr& article) {
    auto& articles = houseRepresenter->houseArticles;
    // The search compares pointers, so among several articles with the same id exactly the chosen
    // one is removed. A second request for it finds nothing.
    const auto it = std::find(articles.begin(), articles.end(), article);
    if (it == articles.end())
        return;  // already gone
    // The object is destroyed while the record is still listed, so the reference to it is read
    // before the erase.
    Engine::Destroy(article->gameObject.Get());
    articles.erase(it);
}

}  // namespace Korvani::HouseBuilding
