/*
 * Builds the heads-up templates as object trees in canvas units, with y growing downwards. A
 * template function makes a root, at its screen place unless it is a list element, adds the parts
 * through UIWidgets, stores refs to them in the root's component where it has one, and returns the
 * tree as a shared const template. Nothing is cached here, so each call builds a new tree. The
 * numbers depend on one another across functions, separately for landscape and portrait screens.
 */
#include "UI/UIHudTemplates.h"

#include <array>

#include "UI/ActionDetailsWithPB.h"
#include "UI/ActionIcon.h"
#include "UI/ActionNameUI.h"
#include "UI/ActionPanelWithPB.h"
#include "UI/ActionPanelWithoutPB.h"
#include "UI/ActionsListUI.h"
#include "UI/CancelableActionDetails.h"
#include "UI/EventPanel.h"
#include "UI/FundamentalLevelsUI.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"

namespace Korvani::UI {

using Engine::Color;
using Engine::GameObject;
using Engine::RefTo;
using Engine::TextAlign;
using Engine::Vec2;
using W = UIWidgets;

namespace {

constexpr float kMargin = 30;

// Anchor and pivot are fractions of the parent and of the object; position is the offset between
// those two points. {1, 0} for both with x = -30 puts the top right corner 30 units in from the
// right edge.
std::unique_ptr<GameObject> Anchored(const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                                     Vec2 pivot) {
    auto root = W::Root(name, size);
    W::RectOf(*root).Place(anchor, position, size, pivot);
    return root;
}

// On a portrait screen the needs panel takes the top left down to 700 canvas units; what a
// landscape screen shows beside it in the middle of the top goes under it, one below the other.
constexpr float kUnderNeeds = 720;

// The same placement, lower on a portrait screen.
void LowerWhenUpright(GameObject& root, float portraitTop) {
    auto& rect = W::RectOf(root);
    // Copies the landscape placement and changes y alone, so the root must have its landscape
    // place before this runs; anchor, pivot, x and size carry over. portraitTop counts from the
    // same anchor, so it is negative for a root anchored at the bottom.
    Engine::RectPlacement portrait = rect.Landscape();
    portrait.anchoredPosition.y = portraitTop;
    rect.portrait = portrait;
}

// A floating white card for the heads-up panels.
Engine::Image& HudCard(GameObject& object, float radius) {
    auto& image = W::AddPanelImage(object, Style::kPanel.WithAlpha(0.94f), radius, true);
    image.raycastTarget = true;
    return image;
}

// A label template whose root carries both its pill and its Engine::Label.
std::unique_ptr<GameObject> PillLabel(const char* name, Vec2 anchor, Vec2 position, Vec2 size,
                                      Vec2 pivot, Color fill, Color text, float fontSize) {
    auto root = Anchored(name, anchor, position, size, pivot);
    // Half the height as corner radius gives round ends: 42 for a height of 84.
    auto& pill = W::AddPanelImage(*root, fill, size.y / 2, true);
    pill.raycastTarget = true;
    auto& label = root->AddComponent<Engine::Label>();
    label.fontSize = fontSize;
    label.color = text;
    label.bold = true;
    label.wrap = false;
    return root;
}

// A white round badge holding an action's picture.
Engine::Image& IconBadge(GameObject& node, float size, float ring) {
    auto& badge = W::AddPanelImage(node, Style::kPanel, size / 2, false);
    badge.outlineColor = Style::kPrimary;
    badge.outlineWidth = ring;
    auto& icon = W::Picture(node, "ActionImg", UIPictures::kTransparent);
    // An inset of 17% a side is about 24 units at size 140. The picture starts as kTransparent, so
    // the badge is blank until one is set.
    W::RectOf(icon.gameObject()).Stretch(size * 0.17f, size * 0.17f, size * 0.17f, size * 0.17f);
    return icon;
}

}  // namespace

UIHudTemplates::Template UIHudTemplates::DateTextTemplate() {
    return Template(PillLabel("DateText", {0, 0}, {kMargin, 28}, {440, 84}, {0, 0},
                              Style::kPanel.WithAlpha(0.94f), Style::kTitleText, 38));
}

UIHudTemplates::Template UIHudTemplates::MoneyTextTemplate() {
    // 456 is the date pill's width of 440 plus a gap of 16, so widening the date pill means moving
    // this one.
    return Template(PillLabel("MoneyText", {0, 0}, {kMargin + 456, 28}, {260, 84}, {0, 0},
                              Style::kPanel.WithAlpha(0.94f), Style::kMoneyText, 42));
}

UIHudTemplates::Template UIHudTemplates::JobCountdownTextTemplate() {
    auto root = PillLabel("JobCountdownText", {0.5f, 0}, {0, 228}, {760, 80}, {0.5f, 0},
                          Style::kPrimaryDeep, Style::kOnPrimary, 36);
    // On landscape, 228 leaves 16 under the event instruction, which ends at 128 + 84 = 212.
    // Portrait keeps that gap: the instruction ends at 720 + 84 = 804 and this starts at 820.
    LowerWhenUpright(*root, kUnderNeeds + 100);
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::EventInstructionTextTemplate() {
    auto root = PillLabel("EventInstructionText", {0.5f, 0}, {0, 128}, {760, 84}, {0.5f, 0},
                          Style::kPanel.WithAlpha(0.94f), Style::kTitleText, 36);
    LowerWhenUpright(*root, kUnderNeeds);
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::AdditionalMenusButtonTemplate() {
    auto root = Anchored("AdditionalMenusButton", {1, 0}, {-kMargin, 28}, {240, 100}, {1, 0});
    auto& button = W::MakeButtonOn(*root, "Menu", ButtonKind::Primary);
    W::RectOf(button.GetLabel()->gameObject()).Stretch(84, 8, 24, 8);
    auto& icon = W::Picture(*root, "Icon", UIPictures::kMenu);
    W::RectOf(icon.gameObject()).Place({0, 0.5f}, {26, 0}, {58, 58}, {0, 0.5f});
    return Template(std::move(root));
}

// The height of 566 is the panel's top, 110, plus its 456; from 128 the whole ends at 694, which
// kUnderNeeds clears and has to follow if this grows. The toggle stands outside FLPanel, so it
// stays when only the panel is hidden.
UIHudTemplates::Template UIHudTemplates::FundamentalLevelsUITemplate() {
    auto root = Anchored("FundamentalLevelsUI", {0, 0}, {kMargin, 128}, {470, 566}, {0, 0});
    auto& w = root->AddComponent<FundamentalLevelsUI>();
    auto& toggle = W::MakeButton(*root, "ShowHideButton", "", ButtonKind::Primary);
    W::RectOf(toggle.gameObject()).Place({0, 0}, {0, 0}, {96, 96}, {0, 0});
    toggle.gameObject().GetComponent<Engine::Image>()->cornerRadius = 48;
    auto& icon = W::Picture(toggle.gameObject(), "Icon", UIPictures::kNeeds);
    W::RectOf(icon.gameObject()).Stretch(20, 20, 20, 20);
    w.showHideButton = RefTo(&toggle);

    GameObject& panel = W::Node(*root, "FLPanel");
    W::RectOf(panel).Place({0, 0}, {0, 110}, {470, 456}, {0, 0});
    HudCard(panel, 30);
    // Six rows of 64, five gaps of 6 and 32 of padding take 446 of the 456 units, so a seventh row
    // needs a taller panel.
    auto& column = W::Layout(panel, Engine::LayoutKind::Column, 6);
    column.paddingLeft = column.paddingRight = 20;
    column.paddingTop = column.paddingBottom = 16;
    w.FLPanel = panel.GetRef();

    // bar points at the field of w that receives the need's progress bar, which lets one loop
    // build the rows and fill six different refs.
    struct Need {
        const char* name;
        const char* picture;
        Color color;
        Engine::Ref<Engine::ProgressBar>* bar;
    };
    // Food, hygiene, social and sleep repeat the colours of their icons in UIPictures.cpp; change
    // both places to keep bar and icon alike.
    const std::array<Need, 6> needs{{
        {"Food", UIPictures::kNeedFood, Color::Rgb(0xFF, 0x9F, 0x43), &w.food},
        {"Hygiene", UIPictures::kNeedHygiene, Color::Rgb(0x3F, 0xB6, 0xF2), &w.hygiene},
        {"Social", UIPictures::kNeedSocial, Color::Rgb(0xA0, 0x6C, 0xF2), &w.social},
        {"Toilet", UIPictures::kNeedToilet, Color::Rgb(0x3C, 0xB8, 0xA3), &w.toilet},
        {"Sleep", UIPictures::kNeedSleep, Color::Rgb(0x55, 0x62, 0xD8), &w.sleep},
        {"Entertainment", UIPictures::kNeedEntertainment, Style::kRomance, &w.entertainment},
    }};
    for (const Need& need : needs) {
        GameObject& row = W::Node(panel, need.name);
        W::RectOf(row).sizeDelta = {430, 64};
        auto& picture = W::Picture(row, "Icon", need.picture);
        W::RectOf(picture.gameObject()).Place({0, 0.5f}, {0, 0}, {58, 58}, {0, 0.5f});
        auto& name = W::Text(row, "Name", need.name, 26, Style::kBodyText, true, TextAlign::Left);
        W::RectOf(name.gameObject()).Place({0, 0}, {74, 0}, {340, 30}, {0, 0});
        auto& bar = W::Bar(row, "Bar", need.color);
        W::RectOf(bar.gameObject()).Place({0, 1}, {74, -4}, {356, 26}, {0, 1});
        bar.SetValue(1);
        *need.bar = RefTo(&bar);
    }
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::ActionPanelWithPBTemplate() {
    auto root = Anchored("ActionPanelWithPB", {0.5f, 0}, {0, 330}, {720, 184}, {0.5f, 0});
    // This is 920, 20 below the job countdown's end at 820 + 80 = 900.
    // ActionPanelWithoutPBTemplate uses the same places, so the two panels would overlap if shown
    // together.
    LowerWhenUpright(*root, kUnderNeeds + 200);
    HudCard(*root, 36);
    auto& w = root->AddComponent<ActionPanelWithPB>();
    auto& text = W::Text(*root, "Text", "", 40, Style::kTitleText, true);
    W::RectOf(text.gameObject()).Place({0.5f, 0}, {0, 22}, {660, 70}, {0.5f, 0});
    auto& bar = W::Bar(*root, "ProgressBar", Style::kPrimary);
    W::RectOf(bar.gameObject()).Place({0.5f, 1}, {0, -36}, {620, 38}, {0.5f, 1});
    w.text = RefTo(&text);
    w.progressBar = RefTo(&bar);
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::ActionPanelWithoutPBTemplate() {
    auto root = Anchored("ActionPanelWithoutPB", {0.5f, 0}, {0, 330}, {720, 150}, {0.5f, 0});
    LowerWhenUpright(*root, kUnderNeeds + 200);
    HudCard(*root, 36);
    auto& w = root->AddComponent<ActionPanelWithoutPB>();
    auto& text = W::Text(*root, "Text", "", 40, Style::kTitleText, true);
    // The right inset of 140 keeps the text off the close button, whose 92 units and 29 margin
    // reach 121 in from the edge.
    W::RectOf(text.gameObject()).Stretch(40, 0, 140, 0);
    auto& close = W::MakeCloseButton(*root);
    W::RectOf(close.gameObject()).Place({1, 0.5f}, {-29, 0}, {92, 92}, {1, 0.5f});
    w.text = RefTo(&text);
    w.closeButton = RefTo(&close);
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::EventPanelTemplate() {
    auto root = Anchored("EventPanel", {1, 0}, {-kMargin, 146}, {540, 252}, {1, 0});
    // Here the portrait value is the smaller one: the panel moves up 18 units and starts right at
    // the menu button's lower edge, 28 + 100 = 128.
    LowerWhenUpright(*root, 128);
    HudCard(*root, 32);
    auto& w = root->AddComponent<EventPanel>();
    auto& title = W::Text(*root, "TitleEvent", "", 40, Style::kPrimaryDark, true);
    W::RectOf(title.gameObject()).Place({0.5f, 0}, {0, 18}, {480, 60}, {0.5f, 0});
    auto& step = W::Text(*root, "StepText", "", 34, Style::kBodyText);
    W::RectOf(step.gameObject()).Place({0.5f, 0}, {0, 80}, {480, 60}, {0.5f, 0});
    auto& bar = W::Bar(*root, "StepProgressBar", Style::kPrimary);
    W::RectOf(bar.gameObject()).Place({0.5f, 0}, {0, 150}, {460, 30}, {0.5f, 0});
    auto& left = W::Text(*root, "TextMinLeft", "", 32, Style::kMutedText, true);
    W::RectOf(left.gameObject()).Place({0.5f, 1}, {0, -14}, {480, 50}, {0.5f, 1});
    w.titleEvent = RefTo(&title);
    w.stepText = RefTo(&step);
    w.stepProgressBar = RefTo(&bar);
    w.textMinLeft = RefTo(&left);
    return Template(std::move(root));
}

// Upright, the action list and the running action's name stand above the house's "Get out"
// button, which takes the bottom right corner.
constexpr float kAboveGetOut = 180;

UIHudTemplates::Template UIHudTemplates::ActionsListUITemplate() {
    auto root = Anchored("ActionsListUI", {0, 1}, {kMargin, -30}, {1100, 164}, {0, 1});
    W::PlacePortrait(*root, {0, 1}, {kMargin, -kAboveGetOut}, {1020, 164}, {0, 1});
    auto& w = root->AddComponent<ActionsListUI>();
    GameObject& container = W::Node(*root, "Container");
    W::RectOf(container).Stretch();
    auto& row = W::Layout(container, Engine::LayoutKind::Row, 18);
    row.expandAcross = false;
    w.container = container.GetRef();
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::ActionNameUITemplate() {
    auto root = Anchored("ActionNameUI", {0, 1}, {kMargin, -210}, {600, 84}, {0, 1});
    // On landscape the name's lower edge at -210 is 16 above the list's top, -30 - 164 = -194. The
    // list rises by 150 on portrait, so the name does too: -210 - 180 + 30 = -360, again 16 above
    // the list's top at -344.
    LowerWhenUpright(*root, -210 - kAboveGetOut + 30);
    W::AddPanelImage(*root, Style::kPrimaryDeep, 42, true).raycastTarget = true;
    auto& w = root->AddComponent<ActionNameUI>();
    auto& name = W::Text(*root, "ActionName", "", 38, Style::kOnPrimary, true);
    W::RectOf(name.gameObject()).Stretch(28, 4, 28, 4);
    name.wrap = false;
    w.actionName = RefTo(&name);
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::ActionIconTemplate() {
    auto root = W::Root("ActionIcon", {116, 116});
    auto& w = root->AddComponent<ActionIcon>();
    w.actionImg = RefTo(&IconBadge(*root, 116, 4));
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::CancelableActionDetailsTemplate() {
    auto root = W::Root("CancelableActionDetails", {140, 140});
    auto& w = root->AddComponent<CancelableActionDetails>();
    w.actionImg = RefTo(&IconBadge(*root, 140, 7));
    auto& cancel = W::MakeCloseButton(*root);
    cancel.gameObject().name = "CancelButton";
    // The button hangs 14 units over the badge's top right corner, so it covers less of the
    // picture.
    W::RectOf(cancel.gameObject())
        .Place({1, 0}, {14, -14}, {Style::kMinTouch, Style::kMinTouch}, {1, 0});
    cancel.gameObject().GetComponent<Engine::Image>()->cornerRadius = Style::kMinTouch / 2;
    W::RectOf(cancel.gameObject().Child(0)).Stretch(16, 16, 16, 16);
    w.cancelButton = RefTo(&cancel);
    return Template(std::move(root));
}

UIHudTemplates::Template UIHudTemplates::ActionDetailsWithPBTemplate() {
    auto root = W::Root("ActionDetailsWithPB", {140, 164});
    auto& w = root->AddComponent<ActionDetailsWithPB>();
    // The badge needs a node of its own, as the root is taller than it: 140 for the badge, a gap
    // of 6 and the 18 high bar make 164, the height of ActionsListUI.
    GameObject& badge = W::Node(*root, "Badge");
    W::RectOf(badge).Place({0.5f, 0}, {0, 0}, {140, 140}, {0.5f, 0});
    w.actionImg = RefTo(&IconBadge(badge, 140, 7));
    auto& bar = W::Bar(*root, "ProgressBar", Style::kConfirm);
    W::RectOf(bar.gameObject()).Place({0.5f, 1}, {0, 0}, {128, 18}, {0.5f, 1});
    bar.cornerRadius = 9;
    w.progressBar = RefTo(&bar);
    return Template(std::move(root));
}

}  // namespace Korvani::UI
