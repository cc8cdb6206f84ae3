#include "CharacterCust/CharacterCustPanels.h"

#include "CharacterCust/CharacterCustMgr.h"
#include "CharacterCust/CustCameraRig.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"
#include "engine/PictureLibrary.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"

namespace Korvani::CharacterCust {

namespace {

namespace Style = UI::Style;
using Engine::Color;
using Engine::GameObject;
using UI::ButtonKind;
using W = UI::UIWidgets;

// A card at the right of a landscape screen; upright, a sheet across the bottom as tall as its
// content needs, the model above it (the camera rig frames the model in what the card leaves
// free). What stands under the card's headings is anchored to its bottom edge, so it follows.
constexpr Engine::Vec2 kCardSize{660, 1000};
constexpr float kPortraitCardWidth = 1024;
constexpr float kChooserPortraitHeight = 800;
constexpr float kDressingPortraitHeight = 900;

// Fixed size, `fromBottom` above the card's bottom edge, centred across.
void PlaceFromBottom(GameObject& object, float fromBottom, Engine::Vec2 size, float x = 0) {
    W::RectOf(object).Place({0.5f, 1}, {x, -fromBottom}, size, {0.5f, 1});
}

// A round arrow button: the drawn arrow shows, the label keeps the button's name ("<", ">").
Engine::Button& ArrowButton(GameObject& parent, const char* name, const char* text, Engine::Vec2 at,
                            float size, const char* picture) {
    Engine::Button& button = W::MakeButton(parent, name, text, ButtonKind::Primary);
    W::RectOf(button.gameObject()).Place({0.5f, 0}, at, {size, size}, {0.5f, 0});
    button.gameObject().GetComponent<Engine::Image>()->cornerRadius = size / 2;
    button.GetLabel()->color = Color::Clear();
    auto& arrow = W::Picture(button.gameObject(), "Arrow", picture);
    W::RectOf(arrow.gameObject()).Stretch(size * 0.24f, size * 0.24f, size * 0.24f, size * 0.24f);
    return button;
}

// The money pill: the label and its background on one object, shown and hidden together.
Engine::Label& MoneyLabel(GameObject& card) {
    auto& label = W::Text(card, "Money", "$0", 38, Color::Rgb(0x8A, 0x5A, 0x00), true);
    W::RectOf(label.gameObject()).Place({1, 0}, {-36, 40}, {190, 72}, {1, 0});
    W::AddPanelImage(label.gameObject(), Color::Rgb(0xFF, 0xF4, 0xD1), 36, false).raycastTarget =
        false;
    return label;
}

// A row of two buttons along the bottom of a card: back on the left, going on on the right.
void BottomButtons(GameObject& card, Engine::Button& back, Engine::Button& next) {
    W::RectOf(back.gameObject())
        .Place({0.5f, 1}, {-152, -48}, {260, Style::kButtonHeight}, {0.5f, 1});
    W::RectOf(next.gameObject())
        .Place({0.5f, 1}, {152, -48}, {260, Style::kButtonHeight}, {0.5f, 1});
    (void)card;
}

}  // namespace

void CharacterCustPanels::Build(GameObject& canvas, CharacterCustMgr& mgr) {
    RegisterPictures();
    mgr.categoryUnselSprite = kCategoryUnselected;
    mgr.categorySelSprite = kCategorySelected;
    BuildChooser(canvas, mgr);
    BuildDressing(canvas, mgr);
    if (CustCameraRig* rig = mgr.cameraRig.Get())
        rig->panels = {mgr.selectTemplatePanel, mgr.createCharacterPanel};
}

void CharacterCustPanels::RegisterPictures() {
    Engine::Picture unselected;
    unselected.background = Style::kSoftFill;
    Engine::PictureLibrary::Shared().Register(kCategoryUnselected, unselected);
    Engine::Picture selected;
    selected.background = Style::kPrimaryDeep;  // its label is white
    Engine::PictureLibrary::Shared().Register(kCategorySelected, selected);
}

GameObject& CharacterCustPanels::PanelCard(GameObject& canvas, const char* name,
                                           float portraitHeight) {
    GameObject& box = W::Node(canvas, name);
    W::RectOf(box).Place({1, 0.5f}, {-40, 0}, kCardSize, {1, 0.5f});
    W::PlacePortrait(box, {0.5f, 1}, {0, -Style::kScreenMargin},
                     {kPortraitCardWidth, portraitHeight}, {0.5f, 1});
    return W::Card(box);
}

void CharacterCustPanels::BuildChooser(GameObject& canvas, CharacterCustMgr& mgr) {
    GameObject& card = PanelCard(canvas, "SelectTemplatePanel", kChooserPortraitHeight);
    mgr.selectTemplatePanel = card.Parent()->GetRef();
    auto& title = W::Text(card, "Title", "Choose your look", 48, Style::kTitleText, true,
                          Engine::TextAlign::Left);
    W::RectOf(title.gameObject()).Place({0, 0}, {48, 40}, {360, 80}, {0, 0});
    title.wrap = false;
    auto& hint = W::Text(card, "Hint", "Pick a body, then dress it up", Style::kSmallSize,
                         Style::kMutedText, false, Engine::TextAlign::Left);
    W::RectOf(hint.gameObject()).Place({0, 0}, {48, 118}, {560, 50}, {0, 0});
    mgr.moneyTemplatePanel = Engine::RefTo(&MoneyLabel(card));

    // The template's name between the two arrows.
    GameObject& pill = W::Node(card, "TemplatePill");
    W::RectOf(pill).Place({0.5f, 0}, {0, 220}, {330, 170}, {0.5f, 0});
    W::AddPanelImage(pill, Style::kSoftFill, 44, true).raycastTarget = false;
    auto& name = W::Text(pill, "TemplateName", "", 50, Style::kTitleText, true);
    W::RectOf(name.gameObject()).Place({0.5f, 0}, {0, 26}, {300, 70}, {0.5f, 0});
    auto& count = W::Text(pill, "TemplateCount", "", Style::kSmallSize, Style::kMutedText);
    W::RectOf(count.gameObject()).Place({0.5f, 0}, {0, 100}, {300, 46}, {0.5f, 0});
    mgr.templateName = Engine::RefTo(&name);
    mgr.templateCount = Engine::RefTo(&count);
    mgr.leftTemplate = Engine::RefTo(
        &ArrowButton(card, "LeftTemplate", "<", {-245, 240}, 130, UI::UIPictures::kArrowLeft));
    mgr.rightTemplate = Engine::RefTo(
        &ArrowButton(card, "RightTemplate", ">", {245, 240}, 130, UI::UIPictures::kArrowRight));

    // The categories it dresses, from under the arrows down to the buttons.
    auto& categories = W::Text(card, "TemplateCategories", "", 34, Style::kBodyText);
    W::RectOf(categories.gameObject())
        .Set({{0.5f, 0}, {0.5f, 1}, {0.5f, 0}, {0, 440}, {560, -(440 + 190)}});
    categories.valign = Engine::TextVAlign::Top;
    mgr.templateCategories = Engine::RefTo(&categories);

    Engine::Button& back = W::MakeButton(card, "BackTemplate", "Back", ButtonKind::Secondary);
    Engine::Button& choose = W::MakeButton(card, "ConfirmTemplate", "Choose", ButtonKind::Confirm);
    BottomButtons(card, back, choose);
    mgr.backTemplate = Engine::RefTo(&back);
    mgr.confirmTemplate = Engine::RefTo(&choose);
}

void CharacterCustPanels::BuildDressing(GameObject& canvas, CharacterCustMgr& mgr) {
    GameObject& card = PanelCard(canvas, "CreateCharacterPanel", kDressingPortraitHeight);
    mgr.createCharacterPanel = card.Parent()->GetRef();
    card.Parent()->SetActive(false);
    // Two lines beside the money pill: the clothing store's heading is the longer one.
    auto& heading = W::Text(card, "Heading", "Create your character", 40, Style::kTitleText, true,
                            Engine::TextAlign::Left);
    W::RectOf(heading.gameObject()).Place({0, 0}, {48, 28}, {372, 104}, {0, 0});
    W::PlacePortrait(heading.gameObject(), {0, 0}, {48, 40}, {700, 80}, {0, 0});
    mgr.createCharacterText = Engine::RefTo(&heading);
    mgr.moneyCreateCharacterPanel = Engine::RefTo(&MoneyLabel(card));

    // Category buttons, three to a row (four upright), in a list that scrolls when a model has
    // more categories than it shows (a little wider than the buttons: room for the scroll
    // indicator); the first child is the template of the others.
    W::ScrollList grid = W::MakeScrollList(card, "Categories", Engine::LayoutKind::Grid, 14);
    W::RectOf(*grid.viewport).Place({0.5f, 0}, {0, 140}, {612, 380}, {0.5f, 0});
    W::RectOf(*grid.viewport).portrait =
        Engine::RectPlacement{{0, 0}, {1, 0}, {0.5f, 0}, {0, 140}, {-96, 280}};
    grid.layout->cellSize = {186, 84};
    grid.layout->centerAlong = true;
    mgr.categoriesContainer = grid.container->GetRef();
    GameObject& first = W::Node(*grid.container, "CategoryButton");
    Engine::Button& categoryButton = W::MakeButtonOn(first, "Category", ButtonKind::Secondary);
    auto* image = first.GetComponent<Engine::Image>();
    image->picture = kCategoryUnselected;
    image->preserveAspect = false;
    image->cornerRadius = 26;
    image->outlineColor = Style::kControlEdge;
    image->outlineWidth = 3;
    categoryButton.GetLabel()->fontSize = Style::kSmallSize;
    categoryButton.GetLabel()->color = Color::Black();
    W::RectOf(categoryButton.GetLabel()->gameObject()).Stretch(10, 6, 10, 6);

    auto& hint =
        W::Text(card, "DragHint", "Drag your character to turn it round", 30, Style::kMutedText);
    PlaceFromBottom(hint.gameObject(), 414, {560, 50});
    mgr.dragHint = Engine::RefTo(&hint);

    // The selected category, its worn item and the arrows that change it.
    auto& categoryTitle = W::Text(card, "CategoryTitle", "", 42, Style::kPrimaryDark, true);
    PlaceFromBottom(categoryTitle.gameObject(), 328, {560, 60});
    mgr.custCategoryTitle = Engine::RefTo(&categoryTitle);
    GameObject& numberPill = W::Node(card, "ItemPill");
    PlaceFromBottom(numberPill, 180, {230, 140});
    W::AddPanelImage(numberPill, Style::kSoftFill, 40, true).raycastTarget = false;
    auto& number = W::Text(numberPill, "CustItemNumber", "1", 64, Style::kTitleText, true);
    W::RectOf(number.gameObject()).Place({0.5f, 0}, {0, 10}, {200, 80}, {0.5f, 0});
    auto& count = W::Text(numberPill, "CustItemCount", "", 30, Style::kMutedText);
    W::RectOf(count.gameObject()).Place({0.5f, 0}, {0, 88}, {200, 40}, {0.5f, 0});
    mgr.custItemNumber = Engine::RefTo(&number);
    mgr.custItemCount = Engine::RefTo(&count);
    mgr.leftCustItem = Engine::RefTo(
        &ArrowButton(card, "LeftCustItem", "<", {-205, 690}, 120, UI::UIPictures::kArrowLeft));
    mgr.rightCustItem = Engine::RefTo(
        &ArrowButton(card, "RightCustItem", ">", {205, 690}, 120, UI::UIPictures::kArrowRight));
    for (const auto& [arrow, x] :
         {std::pair{mgr.leftCustItem, -205.0f}, {mgr.rightCustItem, 205.0f}})
        PlaceFromBottom(arrow->gameObject(), 190, {120, 120}, x);

    Engine::Button& back =
        W::MakeButton(card, "BackCreateCharacter", "Back", ButtonKind::Secondary);
    Engine::Button& confirm =
        W::MakeButton(card, "ConfirmCharacter", "Confirm", ButtonKind::Confirm);
    BottomButtons(card, back, confirm);
    mgr.backCreateCharacter = Engine::RefTo(&back);
    mgr.confirmCharacter = Engine::RefTo(&confirm);
}

}  // namespace Korvani::CharacterCust
