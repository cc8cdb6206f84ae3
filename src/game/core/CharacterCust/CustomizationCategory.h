#pragma once
#include <string>

namespace Korvani::CharacterCust {

// A kind of thing a character can wear ("Hair", "Shirt", ...). Categories are compared by label;
// the label is also the text of the category's button while dressing.
class CustomizationCategory {
  public:
    explicit CustomizationCategory(std::string label) : label(std::move(label)) {}

    std::string label;

    bool operator==(const CustomizationCategory& other) const { return label == other.label; }
};

}  // namespace Korvani::CharacterCust
