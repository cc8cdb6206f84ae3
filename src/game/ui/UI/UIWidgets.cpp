/*
 * Builds interface objects as small trees and sets their look from the shared Style values. Root
 * makes a detached object that the caller owns; the other builders hang children under a given
 * parent through Node, or dress an object they are handed. Node gives each child a RectTransform,
 * and RectOf counts on that when the later steps place it. The references and pointers returned
 * point into the object tree, so they are of use only while that tree lives. The button builders
 * finish in Restyle, which can run again later to turn a button into another kind.
 */
#include "UI/UIWidgets.h"

#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "engine/ui/ScrollRect.h"

namespace Korvani::UI {

using Engine::Color;
using Engine::GameObject;
using Engine::Vec2;

// The object belongs to no scene or parent yet, and the returned unique_ptr is its owner. It is
// centred on whatever parent it is given later, at the given size.
std::unique_ptr<GameObject> UIWidgets::Root(std::string name, Vec2 size) {
    auto root = GameObject::CreateDetached(std::move(name));
    root->layer = Engine::Layer::UI;
    auto& rt = root->AddComponent<Engine::RectTransform>();
    rt.Place({0.5f, 0.5f}, {0, 0}, size);
    return root;
}

GameObject& UIWidgets::Node(GameObject& parent, std::string name) {
    GameObject& child = parent.CreateChild(std::move(name));
    child.layer = Engine::Layer::UI;
    // Added here for each child, because RectOf dereferences the component without testing for it.
    child.AddComponent<Engine::RectTransform>();
    return child;
}

// The object must already carry a RectTransform, as those from Root and Node do.
Engine::RectTransform& UIWidgets::RectOf(GameObject& object) {
    return *object.GetComponent<Engine::RectTransform>();
}

Engine::Image& UIWidgets::AddPanelImage(GameObject& object, Color fill, float radius,
                                        bool outline) {
    auto& image = object.AddComponent<Engine::Image>();
    image.color = fill;
    image.cornerRadius = radius;
    // Without an outline the Image keeps its own outline values, and a caller may still set them
    // afterwards, as Restyle and MakeCloseButton do.
    if (outline) {
        image.outlineColor = Style::kPanelOutline;
        image.outlineWidth = Style::kPanelOutlineWidth;
    }
    return image;
}

GameObject& UIWidgets::Card(GameObject& root) {
    // The shadow is created before the panel, since later siblings are drawn on top of earlier
    // ones.
    GameObject& shadow = Node(root, "Shadow");
    RectOf(shadow).Stretch(-6, 8, -6, -22);
    // The corner radius grows by 6, the same amount as the two -6 margins, so that the shadow's
    // curve follows the panel's.
    auto& shadowImage = AddPanelImage(shadow, Style::kShadow, Style::kPanelRadius + 6, false);
    shadowImage.raycastTarget = false;
    GameObject& panel = Node(root, "Panel");
    RectOf(panel).Stretch();
    AddPanelImage(panel, Style::kPanel, Style::kPanelRadius, true);
    return panel;
}

Engine::Label& UIWidgets::Text(GameObject& parent, std::string name, std::string text,
                               float fontSize, Color color, bool bold, Engine::TextAlign align) {
    GameObject& node = Node(parent, std::move(name));
    auto& label = node.AddComponent<Engine::Label>();
    label.text = std::move(text);
    label.fontSize = fontSize;
    label.color = color;
    label.bold = bold;
    label.align = align;
    return label;
}

Engine::Label& UIWidgets::Title(GameObject& panel, std::string text, float top) {
    auto& title = Text(panel, "Title", std::move(text), Style::kTitleSize, Style::kTitleText, true);
    // The anchors span the panel's whole width at its top edge, and with the pivot at the top as
    // well, `top` is the distance from the panel's edge down to the title.
    RectOf(title.gameObject()).anchorMin = {0, 0};
    RectOf(title.gameObject()).anchorMax = {1, 0};
    RectOf(title.gameObject()).pivot = {0.5f, 0};
    RectOf(title.gameObject()).anchoredPosition = {0, top};
    // With stretched anchors a negative width is an inset: kCloseSize + 48 on each side. The close
    // button takes kCloseSize + 26 from the right edge, so 22 units stay free between it and the
    // title, and the equal inset on the left keeps the text centred.
    RectOf(title.gameObject()).sizeDelta = {-2 * (Style::kCloseSize + 48), 76};
    return title;
}

Color UIWidgets::FillOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return Style::kPrimaryDeep;
        case ButtonKind::Confirm:
            return Style::kConfirm;
        case ButtonKind::Secondary:
            return Style::kPanel;
        case ButtonKind::Danger:
            return Style::kDanger;
        case ButtonKind::Entry:
            return Style::kPrimary;
    }
    // Reached only by a value outside the enumerators, as each ButtonKind returns above.
    return Style::kPrimaryDeep;
}

Color UIWidgets::TextOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Primary:
            return Style::kOnPrimary;
        case ButtonKind::Confirm:
            return Style::kConfirmText;
        case ButtonKind::Secondary:
            return Style::kPrimaryDark;
        case ButtonKind::Danger:
            return Style::kOnPrimary;
        case ButtonKind::Entry:
            return Style::kListText;
    }
    return Style::kOnPrimary;
}

Engine::Button& UIWidgets::MakeButton(GameObject& parent, std::string name, std::string text,
                                      ButtonKind kind) {
    Engine::Button& button = MakeButtonOn(Node(parent, std::move(name)), std::move(text), kind);
    // A starting size only; the position is left to the caller, who may also change the size.
    RectOf(button.gameObject()).sizeDelta = {420, Style::kButtonHeight};
    return button;
}

namespace {
// The edge that shows a button on a white panel where its fill alone would not (3:1 or more).
Color EdgeOf(ButtonKind kind) {
    switch (kind) {
        case ButtonKind::Secondary:
        case ButtonKind::Entry:
            return Style::kPrimaryDeep;
        case ButtonKind::Confirm:
            return Style::kConfirmEdge;
        // These two leave the switch for the common outline below, as their strong fills need no
        // edge of their own.
        case ButtonKind::Primary:
        case ButtonKind::Danger:
            break;
    }
    return Style::kButtonOutline;
}
}  // namespace

Engine::Button& UIWidgets::MakeButtonOn(GameObject& node, std::string text, ButtonKind kind) {
    // No outline is asked for here, because Restyle sets its colour and width for the kind.
    AddPanelImage(node, FillOf(kind), Style::kButtonRadius, false);
    auto& button = node.AddComponent<Engine::Button>();
    button.disabledFill = Style::kDisabledFill;
    button.disabledText = Style::kDisabledText;
    auto& label = Text(node, "Text", std::move(text), Style::kButtonTextSize, TextOf(kind), true);
    RectOf(label.gameObject()).Stretch(24, 8, 24, 8);
    label.wrap = false;
    // Runs last, since it looks up the Image and the Label that the steps above have added.
    Restyle(button, kind);
    return button;
}

// Changes only the fill, the edge and the label colour; text, size, handlers and disabled colours
// stay, so it can be called on a button in use. A missing Image or Label is skipped.
void UIWidgets::Restyle(Engine::Button& button, ButtonKind kind) {
    if (auto* image = button.gameObject().GetComponent<Engine::Image>()) {
        image->color = FillOf(kind);
        image->outlineColor = EdgeOf(kind);
        // The conditional covers the whole comparison: 3 for Primary and Danger, 4 for the kinds
        // that depend on their edge to be seen.
        image->outlineWidth = kind == ButtonKind::Primary || kind == ButtonKind::Danger ? 3 : 4;
    }
    if (Engine::Label* label = button.GetLabel())
        label->color = TextOf(kind);
}

Engine::Button& UIWidgets::MakeCloseButton(GameObject& panel) {
    GameObject& node = Node(panel, "CloseButton");
    // Anchor and pivot are both the top-right corner, so the offset leaves 26 units between the
    // button and the panel's top and right edges.
    RectOf(node).Place({1, 0}, {-26, 26}, {Style::kCloseSize, Style::kCloseSize}, {1, 0});
    // A radius of half the side turns the square into a circle.
    auto& image = AddPanelImage(node, Style::kDanger, Style::kCloseSize / 2, false);
    image.outlineColor = Style::kButtonOutline;
    image.outlineWidth = 3;
    auto& button = node.AddComponent<Engine::Button>();
    button.disabledFill = Style::kDisabledFill;
    button.disabledText = Style::kDisabledText;
    auto& cross = Picture(node, "Cross", UIPictures::kClose);
    RectOf(cross.gameObject()).Stretch(22, 22, 22, 22);
    cross.raycastTarget = false;
    return button;
}

Engine::ProgressBar& UIWidgets::Bar(GameObject& parent, std::string name, Color fill) {
    GameObject& node = Node(parent, std::move(name));
    auto& bar = node.AddComponent<Engine::ProgressBar>();
    bar.fillColor = fill;
    bar.backColor = Style::kBarBack;
    bar.cornerRadius = 14;
    RectOf(node).sizeDelta = {400, 30};
    return bar;
}

Engine::Image& UIWidgets::Picture(GameObject& parent, std::string name, std::string picture) {
    GameObject& node = Node(parent, std::move(name));
    auto& image = node.AddComponent<Engine::Image>();
    image.picture = std::move(picture);
    // Pictures do not catch the pointer, so a click on one reaches what lies behind it, such as
    // the button that holds it.
    image.raycastTarget = false;
    return image;
}

void UIWidgets::Span(GameObject& object, float fromX, float toX, float marginLeft,
                     float marginRight) {
    auto& rt = RectOf(object);
    rt.anchorMin = {fromX, 0};
    rt.anchorMax = {toX, 1};
    rt.pivot = {0.5f, 0.5f};
    // The object is shifted by half the difference of the margins and narrowed by their sum. In a
    // parent 1000 wide, Span(object, 0, 0.5, 20, 10) covers 0 to 500: the width becomes 500 - 30 =
    // 470 and the centre 250 + 5 = 255, so it runs from 20 to 490.
    rt.anchoredPosition = {(marginLeft - marginRight) * 0.5f, 0};
    rt.sizeDelta = {-(marginLeft + marginRight), 0};
}

Engine::LayoutGroup& UIWidgets::Layout(GameObject& object, Engine::LayoutKind kind, float spacing) {
    auto& group = object.AddComponent<Engine::LayoutGroup>();
    group.kind = kind;
    group.spacing = spacing;
    return group;
}

UIWidgets::ScrollList UIWidgets::MakeScrollList(GameObject& parent, std::string name,
                                                Engine::LayoutKind kind, float spacing) {
    GameObject& viewport = Node(parent, std::move(name));
    viewport.AddComponent<Engine::Image>().color = Color::Clear();
    auto& view = viewport.AddComponent<Engine::ScrollRect>();
    GameObject& container = Node(viewport, "Container");
    auto& rect = RectOf(container);
    // Pinned to the viewport's top edge with the pivot at the top, so the content extends
    // downwards; its width follows the viewport and its height starts at zero.
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 0};
    rect.pivot = {0.5f, 0};
    rect.sizeDelta = {0, 0};
    view.content = container.GetRef();
    return {&viewport, &container, &Layout(container, kind, spacing)};
}

void UIWidgets::PlacePortrait(GameObject& object, Vec2 anchor, Vec2 position, Vec2 size,
                              Vec2 pivot) {
    // Only the portrait placement is written; the object's own placement stays as it was set.
    RectOf(object).portrait = Engine::RectPlacement::At(anchor, position, size, pivot);
}

}  // namespace Korvani::UI
