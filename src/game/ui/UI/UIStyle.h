#pragma once
#include "engine/Math.h"

// The look shared by every window and panel: one palette, one type scale, one set of sizes, so
// that a screen built by any part of the game reads as the same game.
namespace Korvani::UI::Style {

// Palette
inline constexpr Engine::Color kPrimary = Engine::Color::Rgb(0x61, 0x95, 0xFF);  // "#6195FF"
inline constexpr Engine::Color kPrimaryDark = Engine::Color::Rgb(0x3A, 0x6B, 0xD8);
inline constexpr Engine::Color kConfirm = {0, 1, 0, 1};  // the game's pure green
inline constexpr Engine::Color kConfirmText = Engine::Color::Rgb(0x0B, 0x3D, 0x14);
inline constexpr Engine::Color kConfirmEdge = Engine::Color::Rgb(0x00, 0xA8, 0x00);
inline constexpr Engine::Color kDanger = Engine::Color::Rgb(0xFF, 0x6B, 0x6B);
inline constexpr Engine::Color kPanel = Engine::Color::White();
inline constexpr Engine::Color kPanelOutline = Engine::Color::Rgb(0xC9, 0xD7, 0xF5);
inline constexpr Engine::Color kSoftFill = Engine::Color::Rgb(0xEE, 0xF3, 0xFF);
inline constexpr Engine::Color kShadow = Engine::Color::Rgb(0x10, 0x18, 0x30, 0x40);
inline constexpr Engine::Color kTitleText = Engine::Color::Rgb(0x1A, 0x25, 0x45);
inline constexpr Engine::Color kBodyText = Engine::Color::Rgb(0x34, 0x3D, 0x56);
inline constexpr Engine::Color kMutedText = Engine::Color::Rgb(0x6A, 0x74, 0x8C);
inline constexpr Engine::Color kOnPrimary = Engine::Color::White();
inline constexpr Engine::Color kListText = Engine::Color::Rgb(0x10, 0x1A, 0x36);
inline constexpr Engine::Color kBlocker = Engine::Color::Rgb(0x08, 0x0E, 0x1E, 0x99);
inline constexpr Engine::Color kBarBack = Engine::Color::Rgb(0xDD, 0xE5, 0xF5);
inline constexpr Engine::Color kRomance = Engine::Color::Rgb(0xFF, 0x6F, 0xA8);
inline constexpr Engine::Color kGold = Engine::Color::Rgb(0xFF, 0xC8, 0x2E);
inline constexpr Engine::Color kButtonOutline = Engine::Color::Rgb(0x00, 0x00, 0x00, 0x22);

// Type scale (canvas units of the 1920x1080 reference)
inline constexpr float kTitleSize = 54;
inline constexpr float kBodySize = 40;
inline constexpr float kButtonTextSize = 42;
inline constexpr float kSmallSize = 32;

// Sizes
inline constexpr float kPanelRadius = 40;
inline constexpr float kPanelOutlineWidth = 3;
inline constexpr float kButtonHeight = 112;
inline constexpr float kButtonRadius = 34;
inline constexpr float kCloseSize = 92;
inline constexpr float kPadding = 64;

}  // namespace Korvani::UI::Style
