#pragma once
#include "engine/Math.h"

// The look shared by every window and panel: one palette, one type scale, one set of sizes, so
// that a screen built by any part of the game reads as the same game.
//
// Every text colour is chosen for its background: body text reads at 4.5:1 or more, large text
// (titles, button labels) and the edges of controls at 3:1 or more. The contrast ratios are noted
// beside the pairs that matter.
namespace Korvani::UI::Style {

// Palette
// The game's blue: list entries of events and jobs, the house-building camera buttons, bars.
inline constexpr Engine::Color kPrimary = Engine::Color::Rgb(0x61, 0x95, 0xFF);  // "#6195FF"
// Buttons with a white label: white reads on it at 5.5:1 (on "#6195FF" only at 2.9:1).
inline constexpr Engine::Color kPrimaryDeep = Engine::Color::Rgb(0x2F, 0x62, 0xD6);
// Blue text (prices, headings) on white (5.5:1) and on kSoftFill (4.9:1).
inline constexpr Engine::Color kPrimaryDark = kPrimaryDeep;
inline constexpr Engine::Color kConfirm = {0, 1, 0, 1};  // the game's pure green
inline constexpr Engine::Color kConfirmText = Engine::Color::Rgb(0x0B, 0x3D, 0x14);  // 9.1:1
// The edge that shows a green button on a white panel (4.5:1; the green itself is 1.4:1).
inline constexpr Engine::Color kConfirmEdge = Engine::Color::Rgb(0x00, 0x8A, 0x00);
inline constexpr Engine::Color kDanger = Engine::Color::Rgb(0xD9, 0x3B, 0x3B);  // white: 4.5:1
inline constexpr Engine::Color kPanel = Engine::Color::White();
inline constexpr Engine::Color kPanelOutline = Engine::Color::Rgb(0xC9, 0xD7, 0xF5);
// The edge of a control drawn in a pale fill on a panel (3.8:1 on white, 3.4:1 on kSoftFill).
inline constexpr Engine::Color kControlEdge = Engine::Color::Rgb(0x7A, 0x83, 0x97);
inline constexpr Engine::Color kSoftFill = Engine::Color::Rgb(0xEE, 0xF3, 0xFF);
inline constexpr Engine::Color kShadow = Engine::Color::Rgb(0x10, 0x18, 0x30, 0x40);
inline constexpr Engine::Color kTitleText = Engine::Color::Rgb(0x1A, 0x25, 0x45);  // 15:1
inline constexpr Engine::Color kBodyText = Engine::Color::Rgb(0x34, 0x3D, 0x56);   // 11:1
inline constexpr Engine::Color kMutedText = Engine::Color::Rgb(0x5A, 0x63, 0x78);  // 6.0:1
inline constexpr Engine::Color kOnPrimary = Engine::Color::White();
// Labels of list entries on "#6195FF" (5.9:1) and on pure green (12.5:1).
inline constexpr Engine::Color kListText = Engine::Color::Rgb(0x10, 0x1A, 0x36);
inline constexpr Engine::Color kMoneyText = Engine::Color::Rgb(0x0B, 0x7A, 0x28);  // 5.5:1
// A button that cannot be pressed: grey, its label and edge still readable (6.0:1).
inline constexpr Engine::Color kDisabledFill = Engine::Color::Rgb(0xE4, 0xE8, 0xF0);
inline constexpr Engine::Color kDisabledText = Engine::Color::Rgb(0x4E, 0x56, 0x69);
inline constexpr Engine::Color kBlocker = Engine::Color::Rgb(0x08, 0x0E, 0x1E, 0x99);
inline constexpr Engine::Color kBarBack = Engine::Color::Rgb(0xDD, 0xE5, 0xF5);
inline constexpr Engine::Color kRomance = Engine::Color::Rgb(0xFF, 0x6F, 0xA8);
inline constexpr Engine::Color kGold = Engine::Color::Rgb(0xFF, 0xC8, 0x2E);
inline constexpr Engine::Color kButtonOutline = Engine::Color::Rgb(0x00, 0x00, 0x00, 0x22);

// Type scale (canvas units; see the sizes below)
inline constexpr float kTitleSize = 54;
inline constexpr float kBodySize = 40;
inline constexpr float kButtonTextSize = 42;
inline constexpr float kSmallSize = 32;

// Sizes. The smallest canvas scale the game is laid out for is 2/3 (a 1280x720 screen, or
// 720x1280 held upright): a touch target of kMinTouch canvas units is then 45 pixels (44 at
// least), a text of kMinText 14 pixels.
inline constexpr float kSmallestScale = 2.0f / 3.0f;
inline constexpr float kMinTouch = 68;
inline constexpr float kMinText = 21;
inline constexpr float kPanelRadius = 40;
inline constexpr float kPanelOutlineWidth = 3;
inline constexpr float kButtonHeight = 112;
inline constexpr float kButtonRadius = 34;
inline constexpr float kCloseSize = 92;
inline constexpr float kPadding = 64;
// Room kept free around a window on every side of the screen.
inline constexpr float kScreenMargin = 28;

}  // namespace Korvani::UI::Style
