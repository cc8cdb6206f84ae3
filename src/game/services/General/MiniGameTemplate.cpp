// The mini-game as the house plays it: the bar of four buttons at the foot of the screen (clear
// of the action list on a landscape screen, above it upright), the score above the bar, the large
// crossing element.
//
// MiniGame (MiniGameMgr)
// MiniGameButtons (the bar: a dark pill)
//   Button 0..3 (Image in the button's colour, Button, MiniGameButton)
//     Shape (the button's shape), Caption (its colour's name, under the button)
// MiniGameScore (a dark pill): Text "Score : 0"
// MiniGameElement (Image: the paint splash, white)
#include <string>

#include "General/MiniGameButton.h"
#include "General/MiniGameMgr.h"
#include "UI/UIPictures.h"
#include "UI/UIStyle.h"
#include "UI/UIWidgets.h"

namespace Korvani::General {

namespace {

using UI::UIWidgets;
namespace Style = UI::Style;

constexpr float kButton = 160, kGap = 28, kPad = 24, kCaption = 40;
constexpr float kBarWidth = 2 * kPad + 4 * kButton + 3 * kGap;
constexpr float kBarHeight = kPad + kButton + 8 + kCaption + 18;
// Landscape: right of the action list and its banner, left of "Get out". Upright: above them.
constexpr float kLandscapeShift = 130, kLandscapeBottom = 40, kPortraitBottom = 470;
constexpr float kScoreGap = 16;
constexpr float kElementSize = 240;
const Engine::Color kPill = Style::kTitleText.WithAlpha(0.88f);

void PlaceAtFoot(Engine::GameObject& root, float fromBottom, Engine::Vec2 size) {
    UIWidgets::RectOf(root).Place({0.5f, 1}, {kLandscapeShift, -kLandscapeBottom - fromBottom},
                                  size, {0.5f, 1});
    UIWidgets::PlacePortrait(root, {0.5f, 1}, {0, -kPortraitBottom - fromBottom}, size, {0.5f, 1});
}

MiniGameMgr::Template ButtonsTemplate() {
    auto bar = UIWidgets::Root("MiniGameButtons", {kBarWidth, kBarHeight});
    PlaceAtFoot(*bar, 0, {kBarWidth, kBarHeight});
    UIWidgets::AddPanelImage(*bar, kPill, 44, false);  // takes the presses between the buttons
    for (int i = 0; i < 4; ++i) {
        Engine::GameObject& node = UIWidgets::Node(*bar, "Button " + std::to_string(i));
        UIWidgets::RectOf(node).Place({0, 0},
                                      {kPad + static_cast<float>(i) * (kButton + kGap), kPad},
                                      {kButton, kButton}, {0, 0});
        Engine::Image& fill = UIWidgets::AddPanelImage(node, Engine::Color::White(), 30, false);
        fill.outlineColor = Engine::Color::White();
        fill.outlineWidth = 5;
        node.AddComponent<Engine::Button>();
        node.AddComponent<MiniGameButton>();
        Engine::Image& shape = UIWidgets::Picture(node, "Shape", UI::UIPictures::kTransparent);
        UIWidgets::RectOf(shape.gameObject()).Stretch(28, 28, 28, 28);
        shape.raycastTarget = false;
        Engine::Label& caption =
            UIWidgets::Text(node, "Caption", "", 30, Engine::Color::White(), true);
        UIWidgets::RectOf(caption.gameObject())
            .Place({0.5f, 1}, {0, 8}, {kButton + kGap, kCaption}, {0.5f, 0});
        caption.wrap = false;
    }
    return bar;
}

MiniGameMgr::Template ScoreTemplate() {
    auto pill = UIWidgets::Root("MiniGameScore", {380, 84});
    PlaceAtFoot(*pill, kBarHeight + kScoreGap, {380, 84});
    UIWidgets::AddPanelImage(*pill, kPill, 42, false).raycastTarget = false;
    Engine::Label& text =
        UIWidgets::Text(*pill, "Text", MiniGameMgr::ScoreText(0), 46, Engine::Color::White(), true);
    UIWidgets::RectOf(text.gameObject()).Stretch(20, 6, 20, 6);
    text.wrap = false;
    return pill;
}

MiniGameMgr::Template ElementTemplate() {
    auto element = UIWidgets::Root("MiniGameElement", {kElementSize, kElementSize});
    auto& image = element->AddComponent<Engine::Image>();
    image.picture = UI::UIPictures::kMiniGameSplash;
    image.color = Engine::Color::White();
    image.raycastTarget = false;
    return element;
}

}  // namespace

MiniGameMgr::Template MiniGameMgr::MakeTemplate() {
    auto root = Engine::GameObject::CreateDetached("MiniGame");
    auto& game = root->AddComponent<MiniGameMgr>();
    game.buttonsPrefab = ButtonsTemplate();
    game.scorePrefab = ScoreTemplate();
    game.spriteToLaunchPrefab = ElementTemplate();
    game.circle = UI::UIPictures::kMiniGameCircle;
    game.square = UI::UIPictures::kMiniGameSquare;
    game.triangle = UI::UIPictures::kMiniGameTriangle;
    game.diamond = UI::UIPictures::kMiniGameDiamond;
    return root;
}

}  // namespace Korvani::General
