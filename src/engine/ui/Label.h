#pragma once
#include <string>

#include "engine/Component.h"
#include "engine/Math.h"

namespace Engine {

enum class TextAlign { Left, Center, Right };
enum class TextVAlign { Top, Middle, Bottom };

// A text in the interface, drawn with the interface font.
class Label : public ComponentOf<Label> {
  public:
    std::string text;
    float fontSize = 36;  // canvas units
    Color color = Color::Rgb(34, 40, 56);
    TextAlign align = TextAlign::Center;
    TextVAlign valign = TextVAlign::Middle;
    bool bold = false;
    bool wrap = true;
    bool shrinkToFit = true;  // a text too long for its rectangle gets smaller, never cut
    bool raycastTarget = false;
};

}  // namespace Engine
