/*
 * Builds the object tree of each modal window, plus the full-screen blocker, and hands every tree
 * over as a UITemplates::Template that owns it. A typical builder makes a Frame, adds the window's
 * component to the root, creates and places widgets on the panel, stores references to them in the
 * component's fields, and moves the root out last. Anchors and pivots are fractions of the parent
 * measured from its top left, with y growing downwards, so a negative y at anchor 1 lifts an
 * element off the bottom edge. Local helpers hold the repeated geometry, and a second placement is
 * given where the portrait layout differs. Fill is the step that stores the results, together with
 * the HUD and settings templates, in the windows manager.
 */
#include "UI/UITemplates.h"

#include <optional>
#include <tuple>

#include "UI/ConfirmStyleWindow.h"
#include "UI/EventDetailsWindow.h"
#include "UI/GameObjectivesWindow.h"
#include "UI/InformationWindow.h"
#include "UI/InteractionPanel.h"
#include "UI/InventoryWindow.h"
#include "UI/JobDetailsWindow.h"
#include "UI/MultiButtonsWindWT.h"
#include "UI/NewEventWindow.h"
#include "UI/OkStyleWindow.h"
#include "UI/OneButtonWindWithText.h"
#include "UI/RestaurantStyleWindow.h"
#include "UI/RomanceObjectivesWindow.h"
#include "UI/SettingsWindow.h"
#include "UI/TwoButtonsWindow.h"
#include "UI/UIHudTemplates.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "UI/UIWindowsManager.h"

namespace Korvani::UI {

using Engine::GameObject;
using Engine::RefTo;
using Engine::TextAlign;
using Engine::Vec2;
using W = UIWidgets;

namespace {

// Every window is built for a landscape canvas (1920x1080 units at least) and for a portrait one
// (1080x1920 at least): a window wider than 1080 - 2 * kScreenMargin gets a portrait size, and
// its content is anchored to the panel's edges so that it follows. Where the content must be
// rearranged (a presentation beside a grid goes under it), its parts get portrait placements.

struct Frame {
    // Owns the whole tree until a builder moves it into the Template. `panel` is a plain pointer
    // into that tree and owns nothing, so a Frame's panel must not be used once its root is
    // destroyed.
    std::unique_ptr<GameObject> root;
    GameObject* panel;
};

// A centred window body of the given size, and of `portrait` on a portrait screen.
Frame MakeFrame(const char* name, Vec2 size, std::optional<Vec2> portrait = std::nullopt) {
    Frame f{W::Root(name, size), nullptr};
    // Without a portrait size the window keeps `size` on both orientations, which works up to 1080
    // - 2 * 28 = 1024 units of width. That is why the 1000-wide windows pass none while the
    // 1080-wide one does.
    if (portrait)
        W::PlacePortrait(*f.root, {0.5f, 0.5f}, {0, 0}, *portrait);
    f.panel = &W::Card(*f.root);
    return f;
}

// Pins an element of fixed size to a single point. `anchor` picks the point in the parent, `pivot`
// the point of the element that lands on it, and `position` the offset between the two. With
// anchor {1, 0}, pivot {1, 0} and position {-70, 160}, the element's right edge is 70 units inside
// the parent's right edge and its top 160 units down.
void Place(GameObject& o, Vec2 anchor, Vec2 position, Vec2 size, Vec2 pivot = {0.5f, 0.5f}) {
    W::RectOf(o).Place(anchor, position, size, pivot);
}

// Stretched across the panel between side margins, `height` tall, `top` from its top edge.
void Row(GameObject& o, float top, float height, float side = 80) {
    auto& rect = W::RectOf(o);
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.anchoredPosition = {0, top};
    // The anchors span the full width, so the width here is a difference from the parent's. With a
    // side of 80 the element is 160 narrower than the panel: 1140 units in a window 1300 wide, 840
    // in its portrait size of 1000.
    rect.sizeDelta = {-2 * side, height};
}

// Bottom-centre placement of a window's main button.
void PlaceBottom(Engine::Button& b, float x, Vec2 size = {440, Style::kButtonHeight}) {
    // The button ends 60 units above the panel's bottom and is 112 tall by default, so it takes
    // the lowest 172 units. Content stretched above it needs a bottom margin larger than that; the
    // windows here use 196 or 200.
    Place(b.gameObject(), {0.5f, 1}, {x, -60}, size, {0.5f, 1});
}

// Two buttons side by side along the bottom, each on its half of the panel.
void PlaceBottomPair(Engine::Button& left, Engine::Button& right) {
    // The first element must spell out std::tuple, since the element type of the braced list is
    // deduced from it and the second is then converted to that type. `from` is exactly 0 for the
    // left button, so comparing it with == below is reliable.
    for (auto [button, from, to] : {std::tuple{&left, 0.0f, 0.5f}, {&right, 0.5f, 1.0f}}) {
        auto& rect = W::RectOf(button->gameObject());
        rect.anchorMin = {from, 1};
        rect.anchorMax = {to, 1};
        rect.pivot = {0.5f, 1};
        const float outer = 90, inner = 24;
        const float leftMargin = from == 0 ? outer : inner, rightMargin = from == 0 ? inner : outer;
        // Unequal margins move the centre by half their difference. In a panel 1160 wide each half
        // is 580: the left button is 580 - 114 = 466 wide with its centre shifted by 33, so it
        // runs from 90 to 556. The right one mirrors it from 604 to 1070, leaving 48 between them.
        rect.anchoredPosition = {(leftMargin - rightMargin) * 0.5f, -60};
        rect.sizeDelta = {-(leftMargin + rightMargin), Style::kButtonHeight};
    }
}

// The four numbers are margins from the panel's edges, not a position and size, so the text area
// grows with the panel and needs no portrait placement. The text starts empty and is reached later
// through the reference the caller stores. Emphasis changes size, colour and weight together.
Engine::Label& BodyText(GameObject& panel, float left, float top, float right, float bottom,
                        bool emphasis = false) {
    auto& text = W::Text(panel, "Text", "", emphasis ? 48 : Style::kBodySize,
                         emphasis ? Style::kTitleText : Style::kBodyText, emphasis);
    W::RectOf(text.gameObject()).Stretch(left, top, right, bottom);
    return text;
}

Engine::Button& SmallButton(GameObject& parent, const char* name, const char* text,
                            ButtonKind kind) {
    return W::MakeButton(parent, name, text, kind);
}

// The selected article of the shop and the inventory: beside the grid on a landscape screen
// (picture, name, then what the window adds below), under it upright (picture on the left, the
// rest on the right).
struct Presentation {
    // Pointers into the tree under the panel, valid as long as that tree lives. `card` is the
    // parent for what a window adds itself, such as a price or buttons.
    GameObject* card;
    Engine::Image* picture;
    Engine::Label* name;
};

// `top` matters only in landscape, where it lines the card up with the grid beside it. Upright the
// card hangs from the bottom edge instead, so the two callers' window height of 1400 leaves it
// from 924 to 1344, below a grid that ends at 160 + 684 = 844.
Presentation MakePresentation(GameObject& panel, float top) {
    GameObject& pres = W::Node(panel, "Presentation");
    Place(pres, {1, 0}, {-70, top}, {470, 684}, {1, 0});
    W::PlacePortrait(pres, {0.5f, 1}, {0, -56}, {880, 420}, {0.5f, 1});
    // The background is decoration and takes no pointer hits.
    W::AddPanelImage(pres, Style::kSoftFill, 32, true).raycastTarget = false;
    auto& picture = W::Picture(pres, "Picture", UIPictures::kTransparent);
    Place(picture.gameObject(), {0.5f, 0}, {0, 34}, {240, 240}, {0.5f, 0});
    // Upright the picture is centred vertically at the card's left, covering x from 40 to 340. The
    // name placed below then runs from 380 to 840 in the card's 880, so changing either width
    // needs a look at the other.
    W::PlacePortrait(picture.gameObject(), {0, 0.5f}, {40, 0}, {300, 300}, {0, 0.5f});
    auto& name = W::Text(pres, "Name", "", 40, Style::kTitleText, true);
    Place(name.gameObject(), {0.5f, 0}, {0, 288}, {420, 92}, {0.5f, 0});
    W::PlacePortrait(name.gameObject(), {1, 0}, {-40, 40}, {460, 92}, {1, 0});
    return {&pres, &picture, &name};
}

// A button at the foot of the presentation, `fromBottom` above its bottom edge.
void PresentationButton(Engine::Button& button, float fromBottom) {
    Place(button.gameObject(), {0.5f, 1}, {0, -fromBottom}, {380, 104}, {0.5f, 1});
    W::PlacePortrait(button.gameObject(), {1, 1}, {-60, -fromBottom}, {420, 104}, {1, 1});
}

// A grid of articles or slots on the left of a landscape window, at the top of an upright one.
W::ScrollList ArticleGrid(GameObject& panel, float top, Vec2 cell, float gap) {
    W::ScrollList list = W::MakeScrollList(panel, "Articles", Engine::LayoutKind::Grid, gap);
    Place(*list.viewport, {0, 0}, {70, top}, {880, 684}, {0, 0});
    W::PlacePortrait(*list.viewport, {0.5f, 0}, {0, top}, {880, 684}, {0.5f, 0});
    list.layout->cellSize = cell;
    list.layout->centerAlong = true;
    return list;
}

}  // namespace

// The root starts with no size and is stretched to fill its parent, so no Frame or portrait size
// is involved. The image is translucent (alpha 0x99, or 60%) and must stay a raycast target: that
// is what makes it take the pointer instead of what lies underneath.
UITemplates::Template UITemplates::BlockerTemplate() {
    auto root = W::Root("ScreenUI", {0, 0});
    W::RectOf(*root).Stretch();
    auto& image = root->AddComponent<Engine::Image>();
    image.color = Style::kBlocker;
    image.raycastTarget = true;
    return Template(std::move(root));
}

UITemplates::Template UITemplates::TwoButtonsTemplate() {
    Frame f = MakeFrame("TwoButtonsWindow", {820, 460});
    auto& w = f.root->AddComponent<TwoButtonsWindow>();
    auto& b1 = W::MakeButton(*f.panel, "Button1", "", ButtonKind::Primary);
    // Offsets of 78 either side of the centre put the buttons' centres 156 apart; at 120 tall that
    // leaves 36 between them.
    Place(b1.gameObject(), {0.5f, 0.5f}, {0, -78}, {560, 120});
    auto& b2 = W::MakeButton(*f.panel, "Button2", "", ButtonKind::Primary);
    Place(b2.gameObject(), {0.5f, 0.5f}, {0, 78}, {560, 120});
    w.button1 = RefTo(&b1);
    w.button2 = RefTo(&b2);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::ConfirmStyleTemplate() {
    Frame f = MakeFrame("ConfirmStyleWindow", {1160, 520}, Vec2{1000, 600});
    auto& w = f.root->AddComponent<ConfirmStyleWindow>();
    // The bottom margin of 200 clears the 172 units used by the button pair, with 28 to spare.
    // Both numbers are measured from the bottom edge, so this holds at 520 and at 600 tall.
    w.text = RefTo(&BodyText(*f.panel, 120, 80, 120, 200));
    auto& b1 = W::MakeButton(*f.panel, "Button1", "", ButtonKind::Primary);
    auto& b2 = W::MakeButton(*f.panel, "Button2", "", ButtonKind::Confirm);
    PlaceBottomPair(b1, b2);
    w.button1 = RefTo(&b1);
    w.button2 = RefTo(&b2);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::OkStyleTemplate() {
    // A width of 1080 is over the 1024 a portrait screen can hold with its margins, so this window
    // needs the narrower, taller second size.
    Frame f = MakeFrame("OkStyleWindow", {1080, 520}, Vec2{1000, 600});
    auto& w = f.root->AddComponent<OkStyleWindow>();
    w.text = RefTo(&BodyText(*f.panel, 120, 80, 120, 196));
    auto& b = W::MakeButton(*f.panel, "Button", "", ButtonKind::Confirm);
    PlaceBottom(b, 0);
    w.button = RefTo(&b);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::OneButtonTemplate() {
    Frame f = MakeFrame("OneButtonWindWithText", {1000, 500});
    auto& w = f.root->AddComponent<OneButtonWindWithText>();
    w.text = RefTo(&BodyText(*f.panel, 120, 100, 120, 200, true));
    auto& b = W::MakeButton(*f.panel, "Button", "", ButtonKind::Primary);
    PlaceBottom(b, 0, {460, Style::kButtonHeight});
    w.button = RefTo(&b);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::InformationTemplate() {
    Frame f = MakeFrame("InformationWindow", {960, 400});
    // There is no button row here, so the text margins are the same above and below and the close
    // button is the one control.
    auto& w = f.root->AddComponent<InformationWindow>();
    w.text = RefTo(&BodyText(*f.panel, 130, 80, 130, 80, true));
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

// MultiButtonsWindWT
//   Shadow, Panel
//     Title
//     List (ScrollRect)
//       Container (grid; ListFit sizes the window to its entries)
//         Entry (button of the game's blue)
//     CloseButton
UITemplates::Template UITemplates::MultiButtonsTemplate() {
    // The height of 320 is what a single entry needs: less 156 above the list and 60 below, the
    // viewport is 104 tall, exactly one cell.
    Frame f = MakeFrame("MultiButtonsWindWT", {1000, 320});
    auto& w = f.root->AddComponent<MultiButtonsWindWT>();
    w.text = RefTo(&W::Title(*f.panel, ""));
    W::ScrollList list = W::MakeScrollList(*f.panel, "List", Engine::LayoutKind::Grid, 18);
    W::RectOf(*list.viewport).Stretch(64, 156, 64, 60);
    // The viewport is 1000 - 128 = 872 wide, so a 760-wide cell leaves no room for a second column
    // and the grid acts as a centred list.
    list.layout->cellSize = {760, 104};
    list.layout->centerAlong = true;
    // A long entry (a job, its place and pay) takes two lines before it shrinks.
    W::MakeButton(*list.container, "Entry", "", ButtonKind::Entry).GetLabel()->wrap = true;
    w.container = list.container->GetRef();
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

// RestaurantStyleWindow
//   Shadow, Panel
//     Title
//     Articles (ScrollRect)
//       Container (grid)
//         Item (button): Picture, Price
//     Presentation: Picture, Name, Price, BuyButton
//     CloseButton
UITemplates::Template UITemplates::RestaurantStyleTemplate() {
    Frame f = MakeFrame("RestaurantStyleWindow", {1500, 900}, Vec2{1000, 1400});
    auto& w = f.root->AddComponent<RestaurantStyleWindow>();
    w.title = RefTo(&W::Title(*f.panel, ""));
    W::ScrollList grid = ArticleGrid(*f.panel, 160, {200, 236}, 18);
    // An entry: first child its picture, second its price.
    GameObject& item = W::Node(*grid.container, "Item");
    W::AddPanelImage(item, Style::kPanel, 26, true).outlineColor = Style::kControlEdge;
    item.AddComponent<Engine::Button>();
    auto& picture = W::Picture(item, "Picture", UIPictures::kTransparent);
    Place(picture.gameObject(), {0.5f, 0}, {0, 16}, {150, 150}, {0.5f, 0});
    auto& price = W::Text(item, "Price", "", 34, Style::kPrimaryDark, true);
    Place(price.gameObject(), {0.5f, 1}, {0, -12}, {184, 50}, {0.5f, 1});
    w.container = grid.container->GetRef();
    Presentation pres = MakePresentation(*f.panel, 160);
    w.imagePres = RefTo(pres.picture);
    w.textPres = RefTo(pres.name);
    auto& itemPrice = W::Text(*pres.card, "Price", "", 46, Style::kPrimaryDark, true);
    // Stands just under the name in both layouts: 288 + 92 = 380 against 386 in landscape, and 40
    // + 92 = 132 against 140 upright. The upright x and width repeat the name's, so the two share
    // a column.
    Place(itemPrice.gameObject(), {0.5f, 0}, {0, 386}, {420, 64}, {0.5f, 0});
    W::PlacePortrait(itemPrice.gameObject(), {1, 0}, {-40, 140}, {460, 64}, {1, 0});
    w.itemPrice = RefTo(&itemPrice);
    auto& buy = W::MakeButton(*pres.card, "BuyButton", "Buy", ButtonKind::Confirm);
    PresentationButton(buy, 34);
    w.buyButton = RefTo(&buy);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

// InventoryWindow
//   Shadow, Panel
//     Title
//     Articles (ScrollRect)
//       Container (grid of the 30 slots)
//         Slot (button): Picture
//     Presentation: Picture, Name, EatButton, DropButton
//     CloseButton
UITemplates::Template UITemplates::InventoryTemplate() {
    Frame f = MakeFrame("InventoryWindow", {1500, 900}, Vec2{1000, 1400});
    auto& w = f.root->AddComponent<InventoryWindow>();
    w.title = RefTo(&W::Title(*f.panel, "Inventory"));
    // Six 124-unit columns with gaps of 16 take 824 of the 880 available. Thirty slots are then
    // five rows, 5 * 124 + 4 * 16 = 684, exactly the viewport's height, so a larger cell or gap
    // would make the full inventory scroll.
    W::ScrollList grid = ArticleGrid(*f.panel, 160, {124, 124}, 16);
    GameObject& slot = W::Node(*grid.container, "Slot");
    W::AddPanelImage(slot, Style::kSoftFill, 24, true).outlineColor = Style::kControlEdge;
    slot.AddComponent<Engine::Button>();
    auto& picture = W::Picture(slot, "Picture", UIPictures::kTransparent);
    // The picture follows the cell's size with 12 units free on each side, so it needs no portrait
    // placement.
    W::RectOf(picture.gameObject()).Stretch(12, 12, 12, 12);
    w.container = grid.container->GetRef();
    Presentation pres = MakePresentation(*f.panel, 160);
    w.imagePres = RefTo(pres.picture);
    w.textPres = RefTo(pres.name);
    auto& eat = W::MakeButton(*pres.card, "EatButton", "Eat", ButtonKind::Confirm);
    // Above the drop button: it covers 428 to 532 of the landscape card, and drop 546 to 650.
    // Upright, in a card 420 tall, the same offsets give 164 to 268 and 282 to 386, below the name
    // that ends at 132.
    PresentationButton(eat, 152);
    auto& drop = W::MakeButton(*pres.card, "DropButton", "Drop", ButtonKind::Danger);
    PresentationButton(drop, 34);
    w.eatButton = RefTo(&eat);
    w.dropButton = RefTo(&drop);
    w.closeButton = RefTo(&W::MakeCloseButton(*f.panel));
    return Template(std::move(f.root));
}

namespace {
// A line of the planner's form: a caption, then the row's controls in its Field. On a landscape
// screen the caption stands on the left and the field takes the rest of the width; upright the
// caption goes above the field, which then has the whole width.
GameObject& FormRow(GameObject& panel, const char* caption, float top, float height,
                    float portraitTop) {
    constexpr float kCaptionWidth = 220, kCaptionHeight = 50, kGap = 20;
    GameObject& row = W::Node(panel, caption);
    Row(row, top, height);
    // The same full-width strip as Row makes, with -160 for its two margins of 80, but taller by
    // caption and gap: a field of 100 gives a row of 50 + 20 + 100 = 170. A caller's next
    // portraitTop must allow for that, as in 150 + 170 = 320 followed by a row at 340.
    W::RectOf(row).portrait = Engine::RectPlacement{
        {0, 0}, {1, 0}, {0.5f, 0}, {0, portraitTop}, {-160, kCaptionHeight + kGap + height}};
    auto& label = W::Text(row, "Caption", caption, 36, Style::kMutedText, true, TextAlign::Left);
    Place(label.gameObject(), {0, 0}, {0, 0}, {kCaptionWidth, 100}, {0, 0});
    W::PlacePortrait(label.gameObject(), {0, 0}, {0, 0}, {kCaptionWidth, kCaptionHeight}, {0, 0});
    GameObject& field = W::Node(row, "Field");
    // Landscape takes 220 + 20 = 240 off the left for the caption. The portrait placement on the
    // next line takes 50 + 20 = 70 off the top instead, which leaves the field exactly `height`
    // tall in both.
    W::RectOf(field).Stretch(kCaptionWidth + kGap, 0, 0, 0);
    W::RectOf(field).portrait = Engine::RectPlacement::Stretched(0, kCaptionHeight + kGap, 0, 0);
    return field;
}

// A soft rounded box holding a label, for values the form shows (type, day, time).
Engine::Label& ValuePill(GameObject& pill) {
    W::AddPanelImage(pill, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& label = W::Text(pill, "Value", "", 42, Style::kTitleText, true);
    W::RectOf(label.gameObject()).Stretch(16, 4, 16, 4);
    label.wrap = false;  // a long type shrinks a little rather than breaking a word
    return label;
}

// "<", the value, ">" side by side at the start of a field.
struct Stepper {
    Engine::Button* left;
    Engine::Label* value;
    Engine::Button* right;
};
// Fixed positions from the field's left: button 0 to 110, pill 130 to 430, button 450 to 560. The
// 560 units fit both the landscape field of the planner (900) and the upright one (840), so no
// portrait placements are needed.
Stepper MakeStepper(GameObject& field, const char* leftName, const char* pillName,
                    const char* rightName) {
    auto& left = SmallButton(field, leftName, "<", ButtonKind::Primary);
    Place(left.gameObject(), {0, 0}, {0, 0}, {110, 100}, {0, 0});
    GameObject& pill = W::Node(field, pillName);
    Place(pill, {0, 0}, {130, 0}, {300, 100}, {0, 0});
    auto& right = SmallButton(field, rightName, ">", ButtonKind::Primary);
    Place(right.gameObject(), {0, 0}, {450, 0}, {110, 100}, {0, 0});
    return {&left, &ValuePill(pill), &right};
}
}  // namespace

UITemplates::Template UITemplates::NewEventTemplate() {
    // The last row decides the heights. In landscape it ends at 510 + 254 = 764, above a confirm
    // button that starts at 960 - 172 = 788; upright it ends at 720 + 324 = 1044, and the button
    // starts at 1088. Moving or growing a row means checking both sums.
    Frame f = MakeFrame("NewEventWindow", {1300, 960}, Vec2{1000, 1260});
    auto& w = f.root->AddComponent<NewEventWindow>();
    GameObject& p = *f.panel;
    W::Title(p, "New event");
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    GameObject& typeField = FormRow(p, "Type", 150, 100, 150);
    GameObject& dayField = FormRow(p, "Day", 270, 100, 340);
    GameObject& timeField = FormRow(p, "Time", 390, 100, 530);
    GameObject& guestsField = FormRow(p, "Guests", 510, 254, 720);

    // The guests' names above the two buttons that change them.
    GameObject& guestsBox = W::Node(guestsField, "GuestsBox");
    // The bottom 124 units are kept for the 104-tall buttons and a gap of 20, which leaves 130 of
    // the field's 254 for the names.
    W::RectOf(guestsBox).Stretch(0, 0, 0, 124);
    W::AddPanelImage(guestsBox, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& guests = W::Text(guestsBox, "Guests", "", 36, Style::kBodyText);
    W::RectOf(guests.gameObject()).Stretch(24, 8, 24, 8);
    auto& add = SmallButton(guestsField, "AddGuestButton", "Add guest", ButtonKind::Primary);
    auto& remove =
        SmallButton(guestsField, "RemoveGuestButton", "Remove guest", ButtonKind::Secondary);
    for (auto [button, from, to] : {std::tuple{&add, 0.0f, 0.5f}, {&remove, 0.5f, 1.0f}}) {
        auto& rect = W::RectOf(button->gameObject());
        rect.anchorMin = {from, 1};
        rect.anchorMax = {to, 1};
        rect.pivot = {0.5f, 1};
        // Each button is 20 narrower than its half and shifted 10 outwards, so its outer edge is
        // flush with the field and the whole 20 falls on the inner side. In a field 900 wide they
        // run from 0 to 430 and from 470 to 900.
        rect.anchoredPosition = {from == 0 ? -10.0f : 10.0f, 0};
        rect.sizeDelta = {-20, 104};
    }
    // Fields in their declared order.
    w.addGuestButton = RefTo(&add);
    w.removeGuestButton = RefTo(&remove);
    GameObject& typePill = W::Node(typeField, "TypePill");
    // The right margin of 330 is the 310 of the change button plus a gap of 20; the pill takes
    // whatever width is left in either orientation.
    W::RectOf(typePill).Stretch(0, 0, 330, 0);
    auto& type = ValuePill(typePill);
    type.text = "Restaurant";
    w.eventType = RefTo(&type);
    auto& change = SmallButton(typeField, "ChangeType", "Change", ButtonKind::Secondary);
    Place(change.gameObject(), {1, 0}, {0, 0}, {310, 100}, {1, 0});
    w.changeType = RefTo(&change);
    Stepper day = MakeStepper(dayField, "LeftDay", "DayPill", "RightDay");
    day.value->text = "Today";
    w.leftDay = RefTo(day.left);
    w.rightDay = RefTo(day.right);
    w.eventDay = RefTo(day.value);
    Stepper time = MakeStepper(timeField, "LeftTime", "TimePill", "RightTime");
    time.value->text = "00:00";
    w.eventTime = RefTo(time.value);
    w.leftTime = RefTo(time.left);
    w.rightTime = RefTo(time.right);
    w.guestsText = RefTo(&guests);
    auto& confirm = W::MakeButton(p, "Confirm", "Confirm", ButtonKind::Confirm);
    PlaceBottom(confirm, 0);
    w.confirm = RefTo(&confirm);
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::EventDetailsTemplate() {
    Frame f = MakeFrame("EventDetailsWindow", {1120, 660}, Vec2{1000, 720});
    auto& w = f.root->AddComponent<EventDetailsWindow>();
    GameObject& p = *f.panel;
    W::Title(p, "Event details");
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    auto& description = W::Text(p, "Description", "", 44, Style::kPrimaryDark, true);
    Row(description.gameObject(), 150, 100);
    auto& caption = W::Text(p, "GuestsCaption", "Guests", 34, Style::kMutedText, true);
    Row(caption.gameObject(), 270, 50);
    auto& invited = W::Text(p, "InvitedPeople", "", 38, Style::kBodyText);
    Row(invited.gameObject(), 324, 150);
    // Sixty units taller than in landscape, as is the portrait window, because the narrower panel
    // breaks the names into more lines. The distance to the end date stays 46 either way: 474 to
    // 520, and 534 to 580.
    W::RectOf(invited.gameObject()).portrait =
        Engine::RectPlacement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 324}, {-160, 210}};
    auto& end = W::Text(p, "EndDate", "", 38, Style::kTitleText, true);
    Place(end.gameObject(), {0.5f, 1}, {0, -60}, {960, 80}, {0.5f, 1});
    W::PlacePortrait(end.gameObject(), {0.5f, 1}, {0, -60}, {840, 80}, {0.5f, 1});
    w.description = RefTo(&description);
    w.invitedPeople = RefTo(&invited);
    w.endDate = RefTo(&end);
    return Template(std::move(f.root));
}

namespace {
struct ConditionRow {
    Engine::Label* text;
    Engine::Label* progress;
    Engine::Image* check;
};

// Lays the row out by shares of its width: text up to 0.66, progress from there to 0.9, the
// checkmark pinned at the right edge. Shares make it follow the panel's width without portrait
// placements. `top` is measured within the zone, not the panel.
ConditionRow MakeConditionRow(GameObject& zone, const char* name, float top) {
    GameObject& row = W::Node(zone, name);
    Row(row, top, 100, 20);
    auto& text = W::Text(row, "Condition", "", 36, Style::kBodyText, false, TextAlign::Left);
    W::Span(text.gameObject(), 0, 0.66f, 30, 10);
    auto& progress = W::Text(row, "Progress", "", 38, Style::kPrimaryDark, true);
    W::Span(progress.gameObject(), 0.66f, 0.9f);
    progress.wrap = false;
    auto& check = W::Picture(row, "Checkmark", UIPictures::kCheckmark);
    Place(check.gameObject(), {1, 0.5f}, {-30, 0}, {72, 72}, {1, 0.5f});
    return {&text, &progress, &check};
}
}  // namespace

UITemplates::Template UITemplates::JobDetailsTemplate() {
    Frame f = MakeFrame("JobDetailsWindow", {1200, 920}, Vec2{1000, 960});
    auto& w = f.root->AddComponent<JobDetailsWindow>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    w.jobTitle = RefTo(&W::Title(p, ""));
    auto& place = W::Text(p, "JobPlace", "", 40, Style::kMutedText, true);
    Row(place.gameObject(), 126, 60);
    w.jobPlace = RefTo(&place);
    GameObject& info = W::Node(p, "Info");
    Row(info, 204, 100, 60);
    W::AddPanelImage(info, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& hours = W::Text(info, "JobHours", "", 40, Style::kTitleText, true);
    // Hours take the first 0.6 of the box and the salary, created at the end of the function, the
    // remaining 0.4. The two spans share that boundary and must be moved together.
    W::Span(hours.gameObject(), 0, 0.6f, 20, 0);
    w.jobHours = RefTo(&hours);
    GameObject& zone = W::Node(p, "ConditionsZone");
    // The 330 units hold the caption (14 to 74) and two rows of 100 at 84 and 204, ending at 304.
    // A third condition would need a taller zone and window, since the zone ends at 658 and the
    // action button begins at 748 in landscape.
    Row(zone, 328, 330, 60);
    W::AddPanelImage(zone, Style::kSoftFill, 28, true).raycastTarget = false;
    auto& caption =
        W::Text(zone, "Caption", "Requirements", 36, Style::kMutedText, true, TextAlign::Left);
    Place(caption.gameObject(), {0, 0}, {30, 14}, {600, 60}, {0, 0});
    ConditionRow row1 = MakeConditionRow(zone, "Condition1", 84);
    ConditionRow row2 = MakeConditionRow(zone, "Condition2", 204);
    w.jobCondition1 = RefTo(row1.text);
    w.jobCondition1Progress = RefTo(row1.progress);
    w.jobCondition1Checkmark = RefTo(row1.check);
    w.jobCondition2 = RefTo(row2.text);
    w.jobCondition2Progress = RefTo(row2.progress);
    w.jobCondition2Checkmark = RefTo(row2.check);
    auto& action = W::MakeButton(p, "ActionButton", "Apply", ButtonKind::Confirm);
    PlaceBottom(action, 0);
    w.actionButton = RefTo(&action);
    // One reference to the box reaches its background, caption and both condition rows together.
    w.conditionsZone = zone.GetRef();
    auto& salary = W::Text(info, "JobSalary", "", 46, Style::kPrimaryDark, true);
    W::Span(salary.gameObject(), 0.6f, 1, 0, 20);
    w.jobSalary = RefTo(&salary);
    return Template(std::move(f.root));
}

// GameObjectivesWindow
//   Shadow, Panel
//     Title
//     Goals (ScrollRect)
//       Container (grid: two columns side by side, one upright)
//         Goal: Text, Progression, Reward, Checkmark
//     CloseButton
UITemplates::Template UITemplates::GameObjectivesTemplate() {
    Frame f = MakeFrame("GameObjectivesWindow", {1780, 1020}, Vec2{1000, 1800});
    auto& w = f.root->AddComponent<GameObjectivesWindow>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    W::Title(p, "Goals", 36);
    W::ScrollList list = W::MakeScrollList(p, "Goals", Engine::LayoutKind::Grid, 10);
    W::RectOf(*list.viewport).Stretch(58, 140, 58, 40);
    // The cell width decides the number of columns. The landscape viewport is 1780 - 116 = 1664
    // wide and two cells with a gap of 10 need 1662, so they fit with 2 to spare; the upright one
    // is 884 wide and holds a single column. A slightly wider cell or gap would lose the second
    // column.
    list.layout->cellSize = {826, 96};
    GameObject& row = W::Node(*list.container, "Goal");
    W::AddPanelImage(row, Style::kSoftFill, 22, false).raycastTarget = false;
    auto& text = W::Text(row, "Text", "", 30, Style::kBodyText, false, TextAlign::Left);
    W::Span(text.gameObject(), 0, 0.62f, 22, 8);
    auto& progress = W::Text(row, "Progression", "", 30, Style::kPrimaryDark, true);
    W::Span(progress.gameObject(), 0.62f, 0.78f);
    progress.wrap = false;
    auto& reward = W::Text(row, "Reward", "", 32, Style::kConfirmText, true);
    // Text, progress and reward divide the row at 0.62, 0.78 and 0.91. In a cell of 826 the reward
    // ends near 752 and the checkmark starts at 758, so there is almost no slack at this end.
    W::Span(reward.gameObject(), 0.78f, 0.91f);
    auto& check = W::Picture(row, "Checkmark", UIPictures::kCheckmark);
    Place(check.gameObject(), {1, 0.5f}, {-14, 0}, {54, 54}, {1, 0.5f});
    w.container = list.container->GetRef();
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::RomanceObjectivesTemplate() {
    Frame f = MakeFrame("RomanceObjectivesWindow", {1300, 700}, Vec2{1000, 820});
    auto& w = f.root->AddComponent<RomanceObjectivesWindow>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    W::Title(p, "Conditions");
    W::ScrollList list = W::MakeScrollList(p, "Conditions", Engine::LayoutKind::Column, 16);
    W::RectOf(*list.viewport).Stretch(80, 160, 80, 80);
    GameObject& row = W::Node(*list.container, "Condition");
    // The list is a column with no cell size, so the entry carries its own size for each
    // orientation. The widths match the viewport, the panel less 160: 1140 of 1300, and 840 of
    // 1000. The upright entry is taller to give the narrower text more lines.
    W::RectOf(row).sizeDelta = {1140, 124};
    W::RectOf(row).portrait = Engine::RectPlacement::At({0.5f, 0.5f}, {}, {840, 170});
    W::AddPanelImage(row, Style::kSoftFill, 26, false).raycastTarget = false;
    auto& text = W::Text(row, "Text", "", 36, Style::kBodyText, false, TextAlign::Left);
    W::Span(text.gameObject(), 0, 0.72f, 28, 8);
    auto& progress = W::Text(row, "Progression", "", 38, Style::kPrimaryDark, true);
    W::Span(progress.gameObject(), 0.72f, 0.9f);
    progress.wrap = false;
    auto& tick = W::Picture(row, "Tick", UIPictures::kCheckmark);
    Place(tick.gameObject(), {1, 0.5f}, {-24, 0}, {70, 70}, {1, 0.5f});
    w.container = list.container->GetRef();
    return Template(std::move(f.root));
}

UITemplates::Template UITemplates::InteractionPanelTemplate() {
    Frame f = MakeFrame("InteractionPanel", {960, 970});
    auto& w = f.root->AddComponent<InteractionPanel>();
    GameObject& p = *f.panel;
    w.closeButton = RefTo(&W::MakeCloseButton(p));
    w.title = RefTo(&W::Title(p, ""));
    auto& stars = W::Picture(p, "Stars", UIPictures::Stars(0));
    // The star pictures are drawn for a 5:1 rectangle and the image is placed at 420 by 84, which
    // is that ratio. A new size should keep it, as the picture is stretched to fit.
    stars.preserveAspect = false;
    Place(stars.gameObject(), {0.5f, 0}, {0, 136}, {420, 84}, {0.5f, 0});
    w.stars = RefTo(&stars);
    auto& friendBar = W::Bar(p, "FriendLevel", Style::kPrimary);
    Place(friendBar.gameObject(), {0.5f, 0}, {0, 240}, {640, 38}, {0.5f, 0});
    // The romance view has no stars: its bar takes their band, a heart before it.
    auto& romanceBar = W::Bar(p, "RomanceLevel", Style::kRomance);
    // The offset of 42 makes room for the heart, so that heart and bar are centred as a group. The
    // bar spans -248 to 332 around the centre line, the heart -332 to -268, with 20 between them.
    Place(romanceBar.gameObject(), {0.5f, 0}, {42, 196}, {580, 38}, {0.5f, 0});
    auto& romanceHeart = W::Picture(romanceBar.gameObject(), "Heart", UIPictures::kHeart);
    Place(romanceHeart.gameObject(), {0, 0.5f}, {-20, 0}, {64, 64}, {1, 0.5f});
    // Both bars exist in the template but it starts in the friendship view, with the romance bar
    // and the heart of the switch button inactive.
    romanceBar.gameObject().SetActive(false);
    w.friendLevel = RefTo(&friendBar);
    w.romanceLevel = RefTo(&romanceBar);
    // The buttons' column, from under the bars to a margin above the panel's bottom (ListFit
    // sizes the panel to it).
    W::ScrollList buttons = W::MakeScrollList(p, "Buttons", Engine::LayoutKind::Column, 14);
    // Anchored to the top and bottom of the panel, so the height is the panel's less 374: 310
    // above and a margin of 64 below. At 970 tall the column is 596, and it follows when the panel
    // is resized.
    W::RectOf(*buttons.viewport).Set({{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 310}, {640, -374}});
    auto& first = W::MakeButton(*buttons.container, "Interaction", "", ButtonKind::Primary);
    W::RectOf(first.gameObject()).sizeDelta = {640, 92};
    w.buttonsContainer = buttons.container->GetRef();
    auto& sw = W::MakeButton(p, "SwitchType", "F", ButtonKind::Primary);
    Place(sw.gameObject(), {0, 0}, {26, 26}, {Style::kCloseSize, Style::kCloseSize}, {0, 0});
    // Half the button's side as the corner radius makes the square a circle.
    sw.gameObject().GetComponent<Engine::Image>()->cornerRadius = Style::kCloseSize / 2;
    W::RectOf(sw.GetLabel()->gameObject()).Stretch();
    auto& heart = W::Picture(sw.gameObject(), "Heart", UIPictures::kHeart);
    W::RectOf(heart.gameObject()).Stretch(18, 18, 18, 18);
    heart.gameObject().SetActive(false);
    w.switchType = RefTo(&sw);
    // The index is the number of filled stars, so the list has six entries, zero included.
    for (int n = 0; n <= 5; ++n)
        w.positiveStars.push_back(UIPictures::Stars(n));
    // There is no entry for zero here, so the index is one less than the number of dark stars: a
    // friendship of -1 is at index 0 and -5 at index 4.
    for (int n = 1; n <= 5; ++n)
        w.negativeStars.push_back(UIPictures::Stars(-n));
    return Template(std::move(f.root));
}

// Builds a new tree for every field it assigns, so a second call replaces the manager's templates
// instead of adding to them. A window added to the manager needs its own line here; fields not
// named below are left as they were. The full-screen blocker goes into `screenUI`.
void UITemplates::Fill(UIWindowsManager& m) {
    m.twoButtonsWind = TwoButtonsTemplate();
    m.confirmStyleWind = ConfirmStyleTemplate();
    m.okStyleWind = OkStyleTemplate();
    m.informationWindow = InformationTemplate();
    m.oneButtonWindWithText = OneButtonTemplate();
    m.actionPanelWithPB = UIHudTemplates::ActionPanelWithPBTemplate();
    m.actionPanelWithoutPB = UIHudTemplates::ActionPanelWithoutPBTemplate();
    m.fundamentalLevelsUI = UIHudTemplates::FundamentalLevelsUITemplate();
    m.interactionPanel = InteractionPanelTemplate();
    m.romanceObjectivesWindow = RomanceObjectivesTemplate();
    m.eventPanel = UIHudTemplates::EventPanelTemplate();
    m.additionalMenusButton = UIHudTemplates::AdditionalMenusButtonTemplate();
    m.multiButtonsWindWT = MultiButtonsTemplate();
    m.newEventWindow = NewEventTemplate();
    m.eventDetailsWindow = EventDetailsTemplate();
    m.screenUI = BlockerTemplate();
    m.dateText = UIHudTemplates::DateTextTemplate();
    m.moneyText = UIHudTemplates::MoneyTextTemplate();
    m.gameObjectivesWindow = GameObjectivesTemplate();
    m.jobDetailsWindow = JobDetailsTemplate();
    m.jobCountdownText = UIHudTemplates::JobCountdownTextTemplate();
    m.eventInstructionText = UIHudTemplates::EventInstructionTextTemplate();
    m.restaurantStyleWindow = RestaurantStyleTemplate();
    m.inventoryWindow = InventoryTemplate();
    m.actionNameUI = UIHudTemplates::ActionNameUITemplate();
    m.actionsListUI = UIHudTemplates::ActionsListUITemplate();
    m.cancelableActionDetails = UIHudTemplates::CancelableActionDetailsTemplate();
    m.actionIcon = UIHudTemplates::ActionIconTemplate();
    m.actionDetailsWithPB = UIHudTemplates::ActionDetailsWithPBTemplate();
    m.settingsWindow = SettingsWindow::MakeTemplate();
}

}  // namespace Korvani::UI
