// Set-up, the shop and the home menu, the camera toggle, and leaving the mode.
#include "HouseBuilding/HBManager.h"

#include <stdexcept>

#include "Camera/PanZoom.h"
#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/SceneParams.h"
#include "HouseBuilding/FloorHBListener.h"
#include "HouseBuilding/HBHouseArticleBehaviour.h"
#include "HouseBuilding/HouseArticlePool.h"
#include "HouseRepresentation/FloorMatPool.h"
#include "HouseRepresentation/HouseLayoutError.h"
#include "HouseRepresentation/HouseRepresenter.h"
#include "UI/UIStyle.h"
#include "UI/UIWindowsManager.h"
#include "engine/BoxCollider.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Physics.h"
#include "engine/Runtime.h"

namespace Korvani::HouseBuilding {

namespace {

using General::GameData;

// How far the pointer's ray reaches; floor beyond this distance is not found.
constexpr float kRayLength = 100;

// Runs `press` on the manager for a click of the button, for as long as the manager lives.
void Wire(const HBManager::ButtonRef& button, HBManager& manager, void (HBManager::*press)()) {
    // A button reference that is not set is skipped without an error. The handler keeps a Ref
    // instead of a raw pointer, so a late click finds nothing to call.
    if (Engine::Button* b = button.Get()) {
        Engine::Ref<HBManager> self = Engine::RefTo(&manager);
        b->AddClickHandler([self, press] {
            if (HBManager* m = self.Get())
                (m->*press)();
        });
    }
}

// Returns the slot at `index`, copying the first slot when the container is too short. The first
// slot is the pattern, so an empty container throws. A call adds one slot at most, so indices have
// to be asked for in rising order: with a single slot, asking for 5 would give the new second one.
Engine::GameObject& SlotFor(Engine::GameObject& container, std::size_t index) {
    if (index < container.ChildCount())
        return container.Child(index);
    if (container.ChildCount() == 0)
        throw std::logic_error("\"" + container.name + "\" has no slot to copy");
    return Engine::Instantiate(container.Child(0), &container);
}

}  // namespace

// --- set-up ---------------------------------------------------------------------------------

void HBManager::SetUp() {
    Engine::Scene& scene = *gameObject().GetScene();
    gridGO = grid.BuildGrid(scene).GetRef();
    UpdateMoneyTexts();
    // The camera starts locked, so that a drag can move furniture; the camera buttons unlock it.
    SetCameraMovements(false);
    screenUI = UIWindowsMan->CreateUIScreen(Canvas()).GetRef();
    screenUI->SetActive(false);
    // The slots have to exist before ShowShopPage runs further down, because that call only
    // switches existing slots on and off.
    FillShop();
    FillFloorMaterials();
    WireButtons();
    UpdateArticlePresZone();
    // A saved layout that cannot be built throws out of SetUp here.
    BuildHouse();
    // The rest sets the opening state: the home menu on the first shop page, with the controls for
    // placing, moving and floor materials hidden until they are needed.
    ShowMenu(houseBuildingHome);
    ShowShopPage(0);
    ShowPlacingButtons(false);
    ShowMovingButtons(false);
    Show(confirmFloor, false);
    Show(cancelFloor, false);
    Show(floorsPanel, false);
    ColourCameraButtons();
}

// Handlers are added to the buttons, not replaced, so this should run once per scene. The two
// camera buttons share one handler and therefore one toggle, and the two rotate buttons share
// theirs as well.
void HBManager::WireButtons() {
    Wire(rotateButton, *this, &HBManager::RotatePlacementObjects);
    Wire(tryArticleBut, *this, &HBManager::StartPlacing);
    Wire(cameraButton, *this, &HBManager::CameraButtonClicked);
    Wire(cameraMoveDropButton, *this, &HBManager::CameraButtonClicked);
    Wire(confirmButton, *this, &HBManager::BuyArticle);
    Wire(backPositioningButton, *this, &HBManager::LeavePlacing);
    Wire(backHBButton, *this, &HBManager::LeaveHouseBuilding);
    Wire(moveDropButton, *this, &HBManager::OpenMoveMenu);
    Wire(confirmMoveButton, *this, &HBManager::ConfirmMoving);
    Wire(backMoveDeleteButton, *this, &HBManager::LeaveMoveMenu);
    Wire(cancelMoveButton, *this, &HBManager::CancelMoving);
    Wire(rotateMovingButton, *this, &HBManager::RotatePlacementObjects);
    Wire(changeFloorsButton, *this, &HBManager::OpenFloorMenu);
    Wire(confirmFloor, *this, &HBManager::ConfirmFloorMaterial);
    Wire(cancelFloor, *this, &HBManager::CancelFloorMaterial);
    Wire(closeFloorPanel, *this, &HBManager::CloseFloorPanel);
    Wire(backChangingFloorButton, *this, &HBManager::LeaveFloorMenu);
    Wire(improveMenuButton, *this, &HBManager::OpenImproveMenu);
    Wire(leftImprovement, *this, &HBManager::ShowPreviousImprovement);
    Wire(rightImprovement, *this, &HBManager::ShowNextImprovement);
    Wire(improveButton, *this, &HBManager::ImproveHouse);
    Wire(backImproveButton, *this, &HBManager::LeaveImproveMenu);
    Engine::Ref<HBManager> self = Engine::RefTo(this);
    // The page buttons cannot use Wire, because they pass an argument. They read shopPage at the
    // time of the click, and ShowShopPage clamps a step past either end.
    if (Engine::Button* b = previousShopPage.Get()) {
        b->AddClickHandler([self] {
            if (HBManager* m = self.Get())
                m->ShowShopPage(m->shopPage - 1);
        });
    }
    if (Engine::Button* b = nextShopPage.Get()) {
        b->AddClickHandler([self] {
            if (HBManager* m = self.Get())
                m->ShowShopPage(m->shopPage + 1);
        });
    }
}

// Slot i shows article i's thumbnail (child 0) and price (child 1); it is named after the
// article's id ("Shop 58") so that a script can reach it.
void HBManager::FillShop() {
    Engine::GameObject& container = *articleContainer;
    Engine::Ref<HBManager> self = Engine::RefTo(this);
    // Articles, thumbnails and prices are parallel lists matched by position; at() throws if a
    // thumbnail or price is lacking.
    for (std::size_t i = 0; i < articlePool->articles.size(); ++i) {
        Engine::GameObject& slot = SlotFor(container, i);
        slot.name = "Shop " + articlePool->articles[i]->name;
        slot.Child(0).GetComponent<Engine::Image>()->picture = articlePool->thumbnails.at(i);
        slot.Child(1).GetComponent<Engine::Label>()->text =
            "$" + std::to_string(articlePool->prices.at(i));
        // The handler keeps its own copy of the index. It is the position in the pool, not the
        // article's id, and is what SelectArticle expects.
        const auto index = static_cast<std::int32_t>(i);
        slot.GetComponent<Engine::Button>()->AddClickHandler([self, index] {
            if (HBManager* m = self.Get())
                m->SelectArticle(index);
        });
    }
}

void HBManager::BuildHouse() {
    try {
        houseRepresenter->CreateHouse(GameData::playerHouse);
    } catch (const HouseRepresentation::HouseLayoutError& e) {
        // The error goes on to the caller with the key of the saved house passed to it, and no
        // listeners are attached after a failed build.
        throw e.InKey("PlayerHouse");
    }
    // The listeners go on after CreateHouse, since the floor pieces and articles they sit on come
    // from it.
    AttachFloorListeners();
    for (const ArticlePtr& article : houseRepresenter->houseArticles)
        AttachArticleBehaviour(article);
}

// FloorPointUnderPointer recognises the floor by this component, so a piece without it cannot take
// furniture. A call adds a listener to every piece, so it belongs after a build and not on pieces
// that already have one.
void HBManager::AttachFloorListeners() {
    for (std::size_t i = 0; i < houseRepresenter->FloorCount(); ++i) {
        houseRepresenter->FloorPiece(i).AddComponent<FloorHBListener>().HBMan = Engine::RefTo(this);
    }
}

// The behaviour holds the article's record, so that a tapped object leads back to its entry in the
// house. The record's object has to exist before the call.
void HBManager::AttachArticleBehaviour(const ArticlePtr& article) {
    auto& behaviour = article->gameObject->AddComponent<HBHouseArticleBehaviour>();
    behaviour.houseArticle = article;
    behaviour.HBMan = Engine::RefTo(this);
}

// --- every frame ----------------------------------------------------------------------------

void HBManager::Update() {
    // While the camera toggle is on, a drag pans the camera instead.
    if (cameraMovementsEnabled || !HBPlacingModes::Of(placingMode).pointerMovesObject)
        return;
    FollowPointer();
}

// Finds where the pointer's ray meets the floor. `point` is written only when the result is true;
// in every other case the caller's value stays as it was.
bool HBManager::FloorPointUnderPointer(Engine::Vec3& point) const {
    const Engine::Input& input = Engine::Runtime::Instance().input;
    const bool touching = input.TouchCount() > 0;
    if (!input.PointerHeld() && !touching)
        return false;
    // A press that a button took never moves the article, not even in the frame its window
    // closes or its menu hides ("Try", "Move", "Buy").
    if (Engine::Runtime::Instance().ui.PressTaken() || General::GeneralUtils::MouseOnUI() ||
        General::GeneralUtils::TouchOnUI()) {
        return false;
    }
    const Engine::Scene& scene = *gameObject().GetScene();
    const Engine::Camera* camera = Engine::Camera::Main(scene);
    if (camera == nullptr)
        return false;
    // A touch takes precedence over the mouse, and only the first finger counts.
    const Engine::Vec2 at = touching ? input.GetTouch(0).position : input.PointerPosition();
    Engine::RaycastHit hit;
    // Only the floor itself counts: a ray that meets furniture first leaves the object be.
    if (!Engine::Physics::Raycast(scene, camera->ScreenPointToRay(at), hit, kRayLength) ||
        hit.collider->gameObject().GetComponent<FloorHBListener>() == nullptr) {
        return false;
    }
    point = hit.point;
    return true;
}

// --- the shop -------------------------------------------------------------------------------

void HBManager::UpdateMoneyTexts() {
    // The labels hold plain text and do not follow the balance, so this has to be called after
    // each change of GameData::money.
    std::string text = "$";
    text += std::to_string(GameData::money);
    for (const auto& label : moneyTexts) {
        if (Engine::Label* l = label.Get())
            l->text = text;
    }
}

// Takes a position in the pool and throws for anything outside it, before the old selection is
// touched. A negative index is refused as well, so this call cannot clear the selection.
void HBManager::SelectArticle(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= articlePool->articles.size())
        throw std::out_of_range("no shop slot " + std::to_string(index));
    numArticleSel = index;
    UpdateArticlePresZone();
}

// Redraws the preview from numArticleSel, where a negative value means that nothing is chosen: the
// picture and price are then blank, a prompt replaces the name, and the "Try" button is hidden.
void HBManager::UpdateArticlePresZone() {
    const bool none = numArticleSel < 0;
    // With nothing chosen, i is a mere placeholder: each use below tests `none` first, so article
    // 0 is not shown by mistake.
    const auto i = static_cast<std::size_t>(none ? 0 : numArticleSel);
    if (Engine::Image* picture = selArticlePres.Get())
        picture->picture = none ? transparent : articlePool->thumbnails.at(i);
    if (Engine::Label* price = selArticlePrice.Get())
        price->text = none ? "" : "$" + std::to_string(articlePool->prices.at(i));
    if (Engine::Label* name = selArticleName.Get())
        name->text = none ? "Choose an article" : articlePool->names.at(i);
    Show(tryArticleBut, !none);
    // The chosen slot wears the accent outline.
    if (Engine::GameObject* container = articleContainer.Get()) {
        // Every slot is repainted, not just the new choice, so that the one chosen before loses
        // its accent.
        for (std::size_t k = 0; k < container->ChildCount(); ++k) {
            if (auto* image = container->Child(k).GetComponent<Engine::Image>()) {
                const bool chosen = !none && k == i;
                image->outlineColor = chosen ? UI::Style::kPrimary : UI::Style::kPanelOutline;
                image->outlineWidth = chosen ? 8.0f : UI::Style::kPanelOutlineWidth;
            }
        }
    }
}

int HBManager::ShopPageCount() const {
    const auto n = static_cast<int>(articlePool->articles.size());
    // Rounds up: 13 articles at 6 per page give (13 + 5) / 6 = 3 pages. An empty shop still counts
    // one page, which keeps the upper bound of the clamp in ShowShopPage from going below 0.
    return std::max(1, (n + shopPageSize - 1) / shopPageSize);
}

void HBManager::ShowShopPage(int page) {
    // A page outside the range is pulled to the nearest end, so callers may pass one step too
    // many.
    shopPage = std::clamp(page, 0, ShopPageCount() - 1);
    if (Engine::GameObject* container = articleContainer.Get()) {
        const std::size_t n = std::min(container->ChildCount(), articlePool->articles.size());
        // Integer division gives a slot's page: at 6 per page, slot 13 is on page 2, the third
        // one.
        for (std::size_t k = 0; k < n; ++k)
            container->Child(k).SetActive(static_cast<int>(k) / shopPageSize == shopPage);
    }
    if (Engine::Label* text = shopPageText.Get()) {
        // Pages are counted from 0 in the code and from 1 on screen.
        text->text =
            "Page " + std::to_string(shopPage + 1) + " / " + std::to_string(ShopPageCount());
    }
    if (Engine::Button* b = previousShopPage.Get())
        b->interactable = shopPage > 0;
    if (Engine::Button* b = nextShopPage.Get())
        b->interactable = shopPage + 1 < ShopPageCount();
}

void HBManager::LeaveHouseBuilding() {
    // The layout is stored before the scene changes, because the representer holding the edits
    // belongs to this scene while GameData carries them on.
    GameData::playerHouse = houseRepresenter->SavePlayerHouse();
    // Building mode edits the player's own house, so leaving it leads there.
    General::SceneParams::house.idHouse = -1;
    Engine::Runtime::Instance().scenes.LoadScene("House");
}

// --- the camera toggle ----------------------------------------------------------------------

void HBManager::CameraButtonClicked() {
    // The flag, the pan component and the button colours change together. Update reads the flag,
    // so one drag cannot pan the camera and move an object at the same time.
    cameraMovementsEnabled = !cameraMovementsEnabled;
    SetCameraMovements(cameraMovementsEnabled);
    ColourCameraButtons();
}

// Switches only the pan component; keeping cameraMovementsEnabled in step is up to the caller.
// Without a camera reference nothing happens.
void HBManager::SetCameraMovements(bool enabled) {
    if (CamerasAndControls::PanZoom* panZoom = cam.Get()) {
        if (enabled)
            panZoom->EnableMovements();
        else
            panZoom->DisableMovements();
    }
}

// White while off; "#6195FF" (with white text) while the drag pans the camera.
void HBManager::ColourCameraButtons() {
    // Both buttons show the same toggle, so both are coloured, whichever was pressed.
    for (const ButtonRef* ref : {&cameraButton, &cameraMoveDropButton}) {
        Engine::Button* button = ref->Get();
        if (button == nullptr)
            continue;
        if (auto* image = button->gameObject().GetComponent<Engine::Image>())
            image->color = cameraMovementsEnabled ? UI::Style::kPrimary : Engine::Color::White();
        if (Engine::Label* label = button->GetLabel())
            label->color = cameraMovementsEnabled ? UI::Style::kOnPrimary : UI::Style::kPrimaryDark;
    }
}

// --- helpers --------------------------------------------------------------------------------

void HBManager::ShowMenu(const Engine::ObjectRef& menu) {
    // Opens the given menu and closes the others in this list. A new menu has to be added here, or
    // it would stay open beside them. An unset reference closes them all.
    for (const Engine::ObjectRef* m : {&houseBuildingHome, &articlePositioningMenu, &moveDropMenu,
                                       &changingFloorsMenu, &improveMenu}) {
        Show(*m, m->Get() == menu.Get());
    }
}

void HBManager::ShowMessage(const std::string& text) {
    UIWindowsMan->CreateOkStyleWindow(
        Canvas(), text, "Ok", [] {}, true);
}

// Asks HBPlacingModes whether the event is allowed in the current mode. On false the mode is
// unchanged, so a caller has to test the result before it acts on the new mode.
bool HBManager::ChangeMode(PlacingEvent event) {
    const std::optional<PlacingMode> next = HBPlacingModes::Next(placingMode, event);
    if (!next)
        return false;
    placingMode = *next;
    return true;
}

// Acts on the button's whole object, so its picture goes with it; greying out is done through
// `interactable` instead.
void HBManager::Show(const ButtonRef& button, bool shown) {
    if (Engine::Button* b = button.Get())
        b->gameObject().SetActive(shown);
}

// An unset or destroyed object is skipped, which spares callers a test of their own.
void HBManager::Show(const Engine::ObjectRef& object, bool shown) {
    if (Engine::GameObject* o = object.Get())
        o->SetActive(shown);
}

// Throws instead of returning null, so callers can use the result directly; canvasGO therefore has
// to be set before SetUp.
Engine::GameObject& HBManager::Canvas() const {
    Engine::GameObject* canvas = canvasGO.Get();
    if (canvas == nullptr)
        throw std::logic_error("the house building scene has no canvas");
    return *canvas;
}

}  // namespace Korvani::HouseBuilding
