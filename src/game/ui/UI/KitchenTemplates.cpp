/*
 * Builds the object trees of the fridge and stove panels in code. Each builder makes a root with
 * its landscape size, gives it a portrait size and a card, then adds the widgets to that card.
 * Widgets are mostly placed twice, with Place for landscape and PlacePortrait for an upright
 * screen, so a layout change usually touches both calls. At the end the builder stores references
 * to the widgets in the panel component and hands the tree over as a const template.
 */
#include "UI/KitchenTemplates.h"

#include "UI/FridgePanel.h"
#include "UI/StovePanel.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"

namespace Korvani::UI {

using Engine::GameObject;
using Engine::RefTo;
using Engine::Vec2;
using W = UIWidgets;

namespace {

// Six slots take 6 * 112 + 5 * 14 = 742 of the 760 width, and five rows take 616 of the 640
// height; further rows are left to the scroll view.
constexpr Vec2 kGridSize{760, 640};
constexpr Vec2 kSlotCell{112, 112};
constexpr float kSlotGap = 14;
constexpr float kArrowSize = 100;

// Callers pass a pivot equal to the anchor, so an offset runs from a panel edge to the same edge
// of the widget: anchor and pivot {1, 0} with x -70 leave 70 units free on the right.
void Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    W::RectOf(o).Place(anchor, position, size, pivot);
}

// A window body of `size`, and of `portrait` on an upright screen.
GameObject& Body(GameObject& root, Vec2 portrait) {
    // The landscape size was already given to W::Root by the caller; this adds the upright one.
    W::PlacePortrait(root, {0.5f, 0.5f}, {0, 0}, portrait);
    return W::Card(root);
}

Engine::Label& Heading(GameObject& panel, const char* name, const char* text) {
    return W::Text(panel, name, text, 44, Style::kTitleText, true);
}

// A grid of containerSize slots (the house makes the copies of the one slot made here).
GameObject& SlotGrid(GameObject& panel, const char* name, const char* slotName) {
    W::ScrollList grid = W::MakeScrollList(panel, name, Engine::LayoutKind::Grid, kSlotGap);
    grid.layout->cellSize = kSlotCell;
    grid.layout->centerAlong = true;
    GameObject& slot = W::Node(*grid.container, slotName);
    W::AddPanelImage(slot, Style::kSoftFill, 24, true).outlineColor = Style::kControlEdge;
    slot.AddComponent<Engine::Button>();
    // Starts transparent, so an empty slot shows only its panel. The insets of 12 leave an 88 by
    // 88 picture in a 112 cell.
    auto& picture = W::Picture(slot, "Picture", UIPictures::kTransparent);
    W::RectOf(picture.gameObject()).Stretch(12, 12, 12, 12);
    grid.container->name = std::string(name) + "Slots";
    // Returns the viewport, because that is the part to place; the slots' parent is reached
    // through ContainerOf.
    return *grid.viewport;
}

// Relies on the scroll container being the viewport's first child; a node put before it would be
// taken for the container.
GameObject& ContainerOf(GameObject& viewport) {
    return viewport.Child(0);
}

Engine::Button& Arrow(GameObject& panel, const char* name, const char* text) {
    Engine::Button& arrow = W::MakeButton(panel, name, text, ButtonKind::Primary);
    // Half the side as radius makes a circle only if the caller places the arrow at kArrowSize by
    // kArrowSize.
    arrow.gameObject().GetComponent<Engine::Image>()->cornerRadius = kArrowSize / 2;
    return arrow;
}

// An ingredient row: picture, "held/needed", tick.
void IngredientRow(GameObject& rows) {
    GameObject& row = W::Node(rows, "Ingredient");
    // The width of 560 equals the stove's landscape ingredient list. Across it the picture spans
    // 14 to 86, the text 110 to 410 and the tick 482 to 542.
    W::RectOf(row).sizeDelta = {560, 88};
    W::AddPanelImage(row, Style::kSoftFill, 22, false);
    auto& picture = W::Picture(row, "Picture", UIPictures::kTransparent);
    Place(picture.gameObject(), {0, 0.5f}, {14, 0}, {72, 72}, {0, 0.5f});
    auto& text =
        W::Text(row, "Text", "", Style::kBodySize, Style::kBodyText, true, Engine::TextAlign::Left);
    Place(text.gameObject(), {0, 0.5f}, {110, 0}, {300, 72}, {0, 0.5f});
    auto& tick = W::Picture(row, "Tick", UIPictures::kCheckmark);
    Place(tick.gameObject(), {1, 0.5f}, {-18, 0}, {60, 60}, {1, 0.5f});
}

}  // namespace

KitchenTemplates::Template KitchenTemplates::FridgeTemplate() {
    auto root = W::Root("FridgePanel", {1700, 820});
    GameObject& panel = Body(*root, {1000, 1580});
    auto& w = root->AddComponent<FridgePanel>();

    auto& fridgeTitle = Heading(panel, "FridgeTitle", "Fridge");
    Place(fridgeTitle.gameObject(), {0, 0}, {70, 50}, {kGridSize.x, 70}, {0, 0});
    W::PlacePortrait(fridgeTitle.gameObject(), {0.5f, 0}, {0, 40}, {kGridSize.x, 70}, {0.5f, 0});
    GameObject& fridge = SlotGrid(panel, "Fridge", "Fridge slot");
    // In the 1700 wide panel this grid spans 70 to 830 and the inventory grid 870 to 1630, leaving
    // 40 between them.
    Place(fridge, {0, 0}, {70, 140}, kGridSize, {0, 0});
    W::PlacePortrait(fridge, {0.5f, 0}, {0, 130}, kGridSize, {0.5f, 0});

    auto& invTitle = Heading(panel, "InventoryTitle", "Inventory");
    Place(invTitle.gameObject(), {1, 0}, {-70, 50}, {kGridSize.x, 70}, {1, 0});
    W::PlacePortrait(invTitle.gameObject(), {0.5f, 0}, {0, 800}, {kGridSize.x, 70}, {0.5f, 0});
    GameObject& inventory = SlotGrid(panel, "Inventory", "Inventory slot");
    Place(inventory, {1, 0}, {-70, 140}, kGridSize, {1, 0});
    // Upright, the grids are stacked: the fridge ends at 130 + 640 = 770, the inventory title
    // starts at 800, and its grid runs from 890 to 1530 within 1580.
    W::PlacePortrait(inventory, {0.5f, 0}, {0, 890}, kGridSize, {0.5f, 0});

    // The component gets the inner containers, not the viewports, since copied slots have to
    // become children of the layout.
    w.fridgeContainer = ContainerOf(fridge).GetRef();
    w.invForFridgeContainer = ContainerOf(inventory).GetRef();
    w.closeButton = RefTo(&W::MakeCloseButton(panel));
    // The tree becomes const here, so the references have to be set before this point.
    return Template(std::move(root));
}

KitchenTemplates::Template KitchenTemplates::StoveTemplate() {
    auto root = W::Root("StovePanel", {1400, 900});
    GameObject& panel = Body(*root, {1000, 1660});
    auto& w = root->AddComponent<StovePanel>();
    W::Title(panel, "Stove");

    // The recipe chooser and the meal on the left; upright, along the top.
    Engine::Button& left = Arrow(panel, "LeftMealButton", "<");
    // The left column spans 70 to 710: arrow to 170, meal text 180 to 600, second arrow from 610.
    // The picture and action button are both centred on its middle, 390.
    Place(left.gameObject(), {0, 0}, {70, 150}, {kArrowSize, kArrowSize}, {0, 0});
    W::PlacePortrait(left.gameObject(), {0, 0}, {90, 150}, {kArrowSize, kArrowSize}, {0, 0});
    auto& meal = W::Text(panel, "MealText", "", 42, Style::kTitleText, true);
    // Lets a long meal name break within the space between the arrows.
    meal.wrap = true;
    Place(meal.gameObject(), {0, 0}, {180, 150}, {420, kArrowSize}, {0, 0});
    W::PlacePortrait(meal.gameObject(), {0.5f, 0}, {0, 150}, {580, kArrowSize}, {0.5f, 0});
    Engine::Button& right = Arrow(panel, "RightMealButton", ">");
    Place(right.gameObject(), {0, 0}, {610, 150}, {kArrowSize, kArrowSize}, {0, 0});
    W::PlacePortrait(right.gameObject(), {1, 0}, {-90, 150}, {kArrowSize, kArrowSize}, {1, 0});
    auto& picture = W::Picture(panel, "Picture", UIPictures::kTransparent);
    Place(picture.gameObject(), {0, 0}, {240, 280}, {300, 300}, {0, 0});
    W::PlacePortrait(picture.gameObject(), {0.5f, 0}, {0, 280}, {300, 300}, {0.5f, 0});
    auto& details = W::Text(panel, "DetailsText", "", Style::kBodySize, Style::kBodyText, true);
    Place(details.gameObject(), {0, 0}, {70, 600}, {640, 70}, {0, 0});
    W::PlacePortrait(details.gameObject(), {0.5f, 0}, {0, 600}, {860, 70}, {0.5f, 0});

    // The ingredients on the right; upright, under the meal.
    W::ScrollList rows = W::MakeScrollList(panel, "Ingredients", Engine::LayoutKind::Column, 12);
    // Spans 770 to 1330 of the 1400 width, clear of the left column, and ends at 850 of the 900
    // height.
    Place(*rows.viewport, {1, 0}, {-70, 150}, {560, 700}, {1, 0});
    // Starts below the details text, which ends at 670, and stops at 1450, above the action button
    // at the bottom of the 1660 high panel.
    W::PlacePortrait(*rows.viewport, {0.5f, 0}, {0, 690}, {760, 760}, {0.5f, 0});
    rows.container->name = "IngredientRows";
    IngredientRow(*rows.container);

    auto& action = W::MakeButton(panel, "ActionButton", "Cook", ButtonKind::Confirm);
    Place(action.gameObject(), {0, 1}, {130, -60}, {520, Style::kButtonHeight}, {0, 1});
    W::PlacePortrait(action.gameObject(), {0.5f, 1}, {0, -50}, {560, Style::kButtonHeight},
                     {0.5f, 1});

    w.stoveContainer = rows.container->GetRef();
    w.stoveMealText = RefTo(&meal);
    w.leftMealButton = RefTo(&left);
    w.rightMealButton = RefTo(&right);
    w.stovePresImage = RefTo(&picture);
    w.stoveDetailsText = RefTo(&details);
    w.stoveActionButton = RefTo(&action);
    w.closeButton = RefTo(&W::MakeCloseButton(panel));
    return Template(std::move(root));
}

}  // namespace Korvani::UI
