/*
 * Builds the widget tree of the house building screens once and hands the controller a reference
 * to each part it has to drive. Small helpers make the shared shapes (full-screen root, button
 * row, hint pill, choice slot), and one method per menu puts them together. Most rects get a
 * landscape placement and a second one for an upright screen. The shop, home buttons and hints are
 * instead passed to HBScreenLayout, which sets their rects itself. No press is handled here: the
 * references stored in HBManager are the only link, so Build has to run before HBManager::SetUp.
 */
#include "HouseBuilding/HBPanels.h"

#include "HouseBuilding/HBManager.h"
#include "HouseBuilding/HBScreenLayout.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace Korvani::HouseBuilding {

namespace {

namespace Style = UI::Style;
using Engine::Color;
using Engine::GameObject;
using Engine::RefTo;
using Engine::Vec2;
using UI::ButtonKind;
using W = UI::UIWidgets;

constexpr float kButtonHeight = 128;
constexpr float kTextSize = 40;
constexpr float kMargin = 30;
constexpr float kPortraitWidth = 1040;     // an upright screen is 1080 units across
// The move menu sets the limit: 5 x 190 plus four gaps of 22 (see BottomBar) is 1038, just inside
// the 1040 of kPortraitWidth. A wider button or gap would overflow its row.
constexpr float kPortraitBarButton = 190;  // five of them, with the gaps, fit that

// A full-screen menu root that takes no presses itself.
GameObject& MenuRoot(GameObject& canvas, const char* name) {
    GameObject& menu = W::Node(canvas, name);
    W::RectOf(menu).Stretch();
    return menu;
}

// The width counts in landscape only; the portrait placement replaces it with kPortraitBarButton
// for every button, however many its menu has. Captions must therefore stay short enough for 190
// units.
Engine::Button& BarButton(GameObject& bar, const char* name, const char* text, ButtonKind kind,
                          float width = 270) {
    Engine::Button& button = W::MakeButton(bar, name, text, kind);
    W::RectOf(button.gameObject()).sizeDelta = {width, kButtonHeight};
    // An upright screen is 1080 units across: up to five buttons share its width.
    W::RectOf(button.gameObject()).portrait =
        Engine::RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kPortraitBarButton, kButtonHeight});
    return button;
}

// The row of a menu's buttons along the bottom of the screen, centred whatever is shown.
GameObject& BottomBar(GameObject& menu, float width) {
    // The row is anchored and pivoted at the bottom centre, so y runs upwards as it gets more
    // negative and the bar keeps its margin on any screen height. Callers pass a landscape width
    // that holds all their buttons with the gaps of 22.
    GameObject& bar = W::Node(menu, "Buttons");
    W::RectOf(bar).Place({0.5f, 1}, {0, -kMargin}, {width, kButtonHeight}, {0.5f, 1});
    W::RectOf(bar).portrait = Engine::RectPlacement::At({0.5f, 1}, {0, -kMargin},
                                                        {kPortraitWidth, kButtonHeight}, {0.5f, 1});
    auto& row = W::Layout(bar, Engine::LayoutKind::Row, 22);
    row.centerAlong = true;
    row.expandAcross = true;
    return bar;
}

// A hint across the top of the screen, on a white pill so it reads over any floor.
Engine::Label& HintPill(GameObject& menu, const char* text) {
    GameObject& pill = W::Node(menu, "Hint");
    // These are the numbers HBScreenLayout uses for hints in landscape. In portrait it lowers the
    // pill to 152, below the money text, which ends at 28 + 104 = 132.
    W::RectOf(pill).Place({0.5f, 0}, {0, 28}, {1100, 104}, {0.5f, 0});
    // As a raycast target the pill takes the presses that land on it, so touching the hint does
    // not count as touching the floor drawn behind it.
    W::AddPanelImage(pill, Style::kPanel.WithAlpha(0.94f), 52, true).raycastTarget = true;
    auto& label = W::Text(pill, "Text", text, kTextSize, Style::kTitleText, true);
    W::RectOf(label.gameObject()).Stretch(36, 6, 36, 6);
    return label;
}

// Both x and y place the button from the parent's top centre: x is the offset of its middle, y the
// distance down to its upper edge.
Engine::Button& ArrowButton(GameObject& parent, const char* name, const char* text, float x,
                            float y, const char* picture) {
    constexpr float kSize = 140;
    Engine::Button& button = W::MakeButton(parent, name, text, ButtonKind::Primary);
    W::RectOf(button.gameObject()).Place({0.5f, 0}, {x, y}, {kSize, kSize}, {0.5f, 0});
    // Half the side as corner radius turns the square into a circle. The image and, below, the
    // label are used without a null check, so this relies on MakeButton having created both.
    button.gameObject().GetComponent<Engine::Image>()->cornerRadius = kSize / 2;
    // The arrow is drawn; the label stays readable beneath it as the button's name.
    auto& arrow = W::Picture(button.gameObject(), "Arrow", picture);
    // The insets leave a drawing of 72 x 66 units in the 140 unit button, with the lowest 50 units
    // kept for the label.
    W::RectOf(arrow.gameObject()).Stretch(34, 24, 34, 50);
    Engine::Label* label = button.GetLabel();
    label->fontSize = kTextSize;
    W::RectOf(label->gameObject()).Place({0.5f, 1}, {0, -4}, {kSize, 48}, {0.5f, 1});
    return button;
}

// A slot of a grid of choices: a button with a rounded white card, child 0 a picture above,
// child 1 a text below; both follow the cell's size.
GameObject& ChoiceSlot(GameObject& container, const char* name, float textSize, Color textColour,
                       bool bold, float textHeight) {
    // The order of creation is part of the contract: the picture has to be added before the text
    // to be child 0. Both start out blank, with a transparent picture and an empty string.
    GameObject& slot = W::Node(container, name);
    W::AddPanelImage(slot, Style::kPanel, 24, true);
    slot.AddComponent<Engine::Button>();
    auto& picture = W::Picture(slot, "Picture", UI::UIPictures::kTransparent);
    // The bottom inset is the text's height plus its 6 unit lift, so the picture ends exactly
    // where the text begins: with a textHeight of 56 the text covers 6 to 62 from the bottom and
    // the picture starts at 62.
    W::RectOf(picture.gameObject()).Stretch(14, 10, 14, textHeight + 6);
    auto& text = W::Text(slot, "Text", "", textSize, textColour, bold);
    auto& rt = W::RectOf(text.gameObject());
    // Anchored to both lower corners, the text follows the cell's width. sizeDelta.x is then a
    // difference and not a width: -16 leaves 8 units free on each side, so a 179 wide shop cell
    // gets 163 of text.
    rt.anchorMin = {0, 1};
    rt.anchorMax = {1, 1};
    rt.pivot = {0.5f, 1};
    rt.anchoredPosition = {0, -6};
    rt.sizeDelta = {-16, textHeight};
    return slot;
}

}  // namespace

// The layout's references and hint list are filled along the way, so the same HBScreenLayout that
// sits on the canvas must be passed in.
void HBPanels::Build(GameObject& canvas, HBManager& mgr, HBScreenLayout& layout) {
    BuildMoney(canvas, mgr);
    BuildHome(canvas, mgr, layout);
    BuildPlacing(canvas, mgr, layout);
    BuildMove(canvas, mgr, layout);
    BuildFloors(canvas, mgr, layout);
    BuildImprove(canvas, mgr);
}

// The money text hangs on the canvas itself and not on a menu root, so hiding a menu leaves it
// alone. It is added to a list of money texts, where the other widgets each have a field of their
// own.
void HBPanels::BuildMoney(GameObject& canvas, HBManager& mgr) {
    auto& money = W::Text(canvas, "MoneyText", "$0", 48, Color::Rgb(0x0E, 0x8A, 0x2E), true);
    W::RectOf(money.gameObject()).Place({0, 0}, {kMargin, 28}, {300, 104}, {0, 0});
    W::AddPanelImage(money.gameObject(), Style::kPanel.WithAlpha(0.94f), 52, true).raycastTarget =
        true;
    // Without wrapping, a long amount stays on one line instead of breaking inside the pill.
    money.wrap = false;
    mgr.moneyTexts.push_back(RefTo(&money));
}

// The shop and the four menu buttons share one root, so hiding houseBuildingHome hides them
// together.
void HBPanels::BuildHome(GameObject& canvas, HBManager& mgr, HBScreenLayout& layout) {
    GameObject& home = MenuRoot(canvas, "HouseBuildingHome");
    mgr.houseBuildingHome = home.GetRef();
    BuildShop(home, mgr, layout);

    GameObject& buttons = W::Node(home, "HomeButtons");
    auto& grid = W::Layout(buttons, Engine::LayoutKind::Grid, 20);
    // Two cells and the gap of 20 make 490 + 20 + 490 = 1000, the width HBScreenLayout gives this
    // grid in landscape; two rows make 276. In portrait it widens the cells to 510 to fill 1040.
    grid.cellSize = {490, kButtonHeight};
    layout.homeButtons = buttons.GetRef();
    mgr.moveDropButton =
        RefTo(&W::MakeButton(buttons, "MoveDropButton", "Move furniture", ButtonKind::Primary));
    mgr.changeFloorsButton =
        RefTo(&W::MakeButton(buttons, "ChangeFloorsButton", "Floors", ButtonKind::Primary));
    mgr.improveMenuButton =
        RefTo(&W::MakeButton(buttons, "ImproveMenuButton", "Improve house", ButtonKind::Primary));
    mgr.backHBButton =
        RefTo(&W::MakeButton(buttons, "BackHBButton", "Back to house", ButtonKind::Secondary));
}

// The card, grid, paging row and presentation get no rect of their own here. HBScreenLayout places
// them through the references stored below, and a part left out of it would keep its default rect.
void HBPanels::BuildShop(GameObject& home, HBManager& mgr, HBScreenLayout& layout) {
    GameObject& box = W::Node(home, "Shop");
    GameObject& card = W::Card(box);
    layout.shopCard = box.GetRef();
    auto& title = W::Title(card, "Furniture shop", 30);
    title.fontSize = 52;

    GameObject& container = W::Node(card, "ArticleContainer");
    // The gap of 16 belongs with the cell sizes in HBScreenLayout: in landscape 4 x 179 + 3 x 16 =
    // 764 across and 3 x 196 + 2 x 16 = 620 down fill the grid exactly. In portrait six columns of
    // two rows fit, so both orientations show twelve slots.
    W::Layout(container, Engine::LayoutKind::Grid, 16);
    layout.shopGrid = container.GetRef();
    // The same container goes to both sides: the layout sizes it, the controller works with its
    // slots.
    mgr.articleContainer = container.GetRef();
    ChoiceSlot(container, "Slot", 40, Style::kPrimaryDark, true, 56);

    GameObject& paging = W::Node(card, "Pages");
    layout.shopPaging = paging.GetRef();
    Engine::Button& previous =
        W::MakeButton(paging, "PreviousPage", "Previous", ButtonKind::Secondary);
    // Previous, page text and Next are 250 wide each, 750 in all, which fits the narrower
    // landscape row of 764 with 7 units between them.
    W::RectOf(previous.gameObject()).Place({0, 0.5f}, {0, 0}, {250, 118}, {0, 0.5f});
    auto& page = W::Text(paging, "PageText", "Page 1 / 1", kTextSize, Style::kMutedText, true);
    W::RectOf(page.gameObject()).Place({0.5f, 0.5f}, {0, 0}, {250, 70});
    Engine::Button& next = W::MakeButton(paging, "NextPage", "Next", ButtonKind::Secondary);
    W::RectOf(next.gameObject()).Place({1, 0.5f}, {0, 0}, {250, 118}, {1, 0.5f});
    mgr.previousShopPage = RefTo(&previous);
    mgr.nextShopPage = RefTo(&next);
    mgr.shopPageText = RefTo(&page);

    // The chosen article: its picture, name and price, and "Try" to place it.
    GameObject& pres = W::Node(card, "Presentation");
    layout.shopPresentation = pres.GetRef();
    W::AddPanelImage(pres, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& picture = W::Picture(pres, "SelArticlePres", UI::UIPictures::kTransparent);
    W::RectOf(picture.gameObject()).Place({0, 0.5f}, {12, 0}, {112, 112}, {0, 0.5f});
    auto& name = W::Text(pres, "SelArticleName", "", kTextSize, Style::kTitleText, true,
                         Engine::TextAlign::Left);
    // Name and price are stacked in the 124 unit tall strip: the name covers 8 to 62 from the top,
    // the price 62 to 116. The name ends at 140 + 400 = 540, before "Try", which starts at 562
    // when the strip is 764 wide.
    W::RectOf(name.gameObject()).Place({0, 0}, {140, 8}, {400, 54}, {0, 0});
    auto& price = W::Text(pres, "SelArticlePrice", "", 44, Style::kPrimaryDark, true,
                          Engine::TextAlign::Left);
    W::RectOf(price.gameObject()).Place({0, 1}, {140, -8}, {300, 54}, {0, 1});
    Engine::Button& tryButton = W::MakeButton(pres, "TryArticleBut", "Try", ButtonKind::Confirm);
    W::RectOf(tryButton.gameObject()).Place({1, 0.5f}, {-12, 0}, {190, 118}, {1, 0.5f});
    mgr.selArticlePres = RefTo(&picture);
    mgr.selArticleName = RefTo(&name);
    mgr.selArticlePrice = RefTo(&price);
    mgr.tryArticleBut = RefTo(&tryButton);
}

// Four buttons of 270 and three gaps of 22 need 1146 of the bar's 1300 units.
void HBPanels::BuildPlacing(GameObject& canvas, HBManager& mgr, HBScreenLayout& layout) {
    GameObject& menu = MenuRoot(canvas, "ArticlePositioningMenu");
    mgr.articlePositioningMenu = menu.GetRef();
    mgr.placingHint = RefTo(&HintPill(menu, "Touch the floor to place the article"));
    // HintPill returns the label, but it is the pill around it that has to move with the screen,
    // hence the parent. The line reads placingHint back, so it must follow the assignment above.
    layout.hints.push_back(mgr.placingHint->gameObject().Parent()->GetRef());
    GameObject& bar = BottomBar(menu, 1300);
    mgr.backPositioningButton =
        RefTo(&BarButton(bar, "BackPositioningButton", "Back", ButtonKind::Secondary));
    mgr.cameraButton = RefTo(&BarButton(bar, "CameraButton", "Camera", ButtonKind::Secondary));
    mgr.rotateButton = RefTo(&BarButton(bar, "RotateButton", "Turn", ButtonKind::Primary));
    mgr.confirmButton = RefTo(&BarButton(bar, "ConfirmButton", "Buy", ButtonKind::Confirm));
}

// With five buttons this is the fullest bar, so they are 260 wide instead of 270: 5 x 260 + 4 x 22
// = 1388 of 1500.
void HBPanels::BuildMove(GameObject& canvas, HBManager& mgr, HBScreenLayout& layout) {
    GameObject& menu = MenuRoot(canvas, "MoveDropMenu");
    mgr.moveDropMenu = menu.GetRef();
    // The controller gets no reference to this label, unlike the placing and floor hints, so its
    // wording is settled here.
    Engine::Label& hint = HintPill(menu, "Tap a piece of furniture to move or delete it");
    layout.hints.push_back(hint.gameObject().Parent()->GetRef());
    GameObject& bar = BottomBar(menu, 1500);
    mgr.backMoveDeleteButton =
        RefTo(&BarButton(bar, "BackMoveDeleteButton", "Back", ButtonKind::Secondary, 260));
    mgr.cameraMoveDropButton =
        RefTo(&BarButton(bar, "CameraMoveDropButton", "Camera", ButtonKind::Secondary, 260));
    mgr.rotateMovingButton =
        RefTo(&BarButton(bar, "RotateMovingButton", "Turn", ButtonKind::Primary, 260));
    mgr.cancelMoveButton =
        RefTo(&BarButton(bar, "CancelMoveButton", "Cancel", ButtonKind::Danger, 260));
    mgr.confirmMoveButton =
        RefTo(&BarButton(bar, "ConfirmMoveButton", "Confirm", ButtonKind::Confirm, 260));
}

// The material chooser is a child of this menu, so it can be shown or hidden within the menu but
// disappears with it.
void HBPanels::BuildFloors(GameObject& canvas, HBManager& mgr, HBScreenLayout& layout) {
    GameObject& menu = MenuRoot(canvas, "ChangingFloorsMenu");
    mgr.changingFloorsMenu = menu.GetRef();
    mgr.floorHint = RefTo(&HintPill(menu, "Tap a floor piece to change its material"));
    layout.hints.push_back(mgr.floorHint->gameObject().Parent()->GetRef());
    GameObject& bar = BottomBar(menu, 900);
    mgr.backChangingFloorButton =
        RefTo(&BarButton(bar, "BackChangingFloorButton", "Back", ButtonKind::Secondary));
    mgr.cancelFloor = RefTo(&BarButton(bar, "CancelFloor", "Cancel", ButtonKind::Danger));
    mgr.confirmFloor = RefTo(&BarButton(bar, "ConfirmFloor", "Confirm", ButtonKind::Confirm));
    BuildFloorChooser(menu, mgr);
}

void HBPanels::BuildFloorChooser(GameObject& menu, HBManager& mgr) {
    GameObject& box = W::Node(menu, "FloorsPanel");
    W::RectOf(box).Place({0.5f, 0.5f}, {0, 0}, {1700, 940});
    W::RectOf(box).portrait =
        Engine::RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kPortraitWidth, 1500});
    GameObject& card = W::Card(box);
    W::Title(card, "Choose a floor material", 40);
    mgr.closeFloorPanel = RefTo(&W::MakeCloseButton(card));
    GameObject& container = W::Node(card, "FloorsContainer");
    W::RectOf(container).Place({0.5f, 0}, {0, 150}, {1570, 746}, {0.5f, 0});
    W::RectOf(container).portrait =
        Engine::RectPlacement::At({0.5f, 0}, {0, 150}, {kPortraitWidth - 60, 1300}, {0.5f, 0});
    // Six columns fill the landscape width exactly, 6 x 250 + 5 x 14 = 1570, and three rows take
    // 736 of 746. In portrait, 980 units hold three columns and 1300 hold five rows.
    W::Layout(container, Engine::LayoutKind::Grid, 14).cellSize = {250, 236};
    // The text strip is 96 tall, against 56 in the shop, to give a material's name more room than
    // a price needs.
    ChoiceSlot(container, "Slot", 38, Style::kBodyText, false, 96);
    mgr.floorsContainer = container.GetRef();
    mgr.floorsPanel = box.GetRef();
}

// This menu is a box placed directly on the canvas, without a full-screen root, and improveMenu
// refers to that box. Its height stays 1010 in both orientations, so the vertical positions below
// serve both and only the bottom row has portrait placements.
void HBPanels::BuildImprove(GameObject& canvas, HBManager& mgr) {
    GameObject& box = W::Node(canvas, "ImproveMenu");
    W::RectOf(box).Place({0.5f, 0.5f}, {0, 0}, {1240, 1010});
    W::RectOf(box).portrait =
        Engine::RectPlacement::At({0.5f, 0.5f}, {0, 0}, {kPortraitWidth, 1010});
    GameObject& card = W::Card(box);
    mgr.improveMenu = box.GetRef();
    W::Title(card, "Enlarge your house", 36);

    GameObject& frame = W::Node(card, "ImageFrame");
    W::RectOf(frame).Place({0.5f, 0}, {0, 126}, {580, 560}, {0.5f, 0});
    W::AddPanelImage(frame, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& image = W::Picture(frame, "ImprovementImage", UI::UIPictures::kTransparent);
    W::RectOf(image.gameObject()).Stretch(16, 16, 16, 16);
    mgr.improvementImage = RefTo(&image);
    // At y 336 the 140 unit arrows are centred on the frame: 336 + 70 and 126 + 280 are both 406.
    // They reach 440 + 70 = 510 from the middle, just within the 520 that half a portrait box
    // offers.
    mgr.leftImprovement =
        RefTo(&ArrowButton(card, "LeftImprovement", "<", -440, 336, UI::UIPictures::kArrowLeft));
    mgr.rightImprovement =
        RefTo(&ArrowButton(card, "RightImprovement", ">", 440, 336, UI::UIPictures::kArrowRight));

    auto& pieces = W::Text(card, "NPiecesText", "", 48, Style::kTitleText, true);
    // The two lines of text fill the space between the frame, which ends at 686, and the bottom
    // row, which starts at 1010 - 40 - 128 = 842: pieces from 700 to 764, status from 768 to 824.
    W::RectOf(pieces.gameObject()).Place({0.5f, 0}, {0, 700}, {1000, 64}, {0.5f, 0});
    mgr.nPiecesText = RefTo(&pieces);
    auto& status = W::Text(card, "ImprovementStatus", "", kTextSize, Style::kMutedText);
    W::RectOf(status.gameObject()).Place({0.5f, 0}, {0, 768}, {1000, 56}, {0.5f, 0});
    mgr.improvementStatus = RefTo(&status);

    Engine::Button& back = W::MakeButton(card, "BackImproveButton", "Back", ButtonKind::Secondary);
    W::RectOf(back.gameObject()).Place({0, 1}, {60, -40}, {300, kButtonHeight}, {0, 1});
    // In a box of 1040 the landscape sizes would leave no gaps, with Back ending at 360 where the
    // price begins. Narrower parts give 40 to 300, 380 to 660 and 740 to 1000.
    W::RectOf(back.gameObject()).portrait =
        Engine::RectPlacement::At({0, 1}, {40, -40}, {260, kButtonHeight}, {0, 1});
    auto& price = W::Text(card, "ImprovementPrice", "", 52, Style::kPrimaryDark, true);
    W::RectOf(price.gameObject()).Place({0.5f, 1}, {0, -40}, {320, kButtonHeight}, {0.5f, 1});
    W::RectOf(price.gameObject()).portrait =
        Engine::RectPlacement::At({0.5f, 1}, {0, -40}, {280, kButtonHeight}, {0.5f, 1});
    mgr.improvementPrice = RefTo(&price);
    Engine::Button& improve = W::MakeButton(card, "ImproveButton", "Improve", ButtonKind::Confirm);
    W::RectOf(improve.gameObject()).Place({1, 1}, {-60, -40}, {300, kButtonHeight}, {1, 1});
    W::RectOf(improve.gameObject()).portrait =
        Engine::RectPlacement::At({1, 1}, {-40, -40}, {260, kButtonHeight}, {1, 1});
    mgr.backImproveButton = RefTo(&back);
    mgr.improveButton = RefTo(&improve);
}

}  // namespace Korvani::HouseBuilding
