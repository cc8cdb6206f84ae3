#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "General/Gender.h"

namespace Korvani::CharacterCust {

// The player's look: gender, template (0-based position in the gender's template list) and one
// 1-based item number per customisation category of that template, in the model's order.
struct CharacterCustData {
    General::Gender gender = General::Gender::Male;
    std::int32_t indexTemplate = 0;
    std::vector<std::int32_t> itemsNumbers;

    // "male;0;2_1_4"
    std::string ToString() const;
    // Reads ToString's form. Throws General::SaveFormatError unless there are exactly three
    // ";"-pieces, the gender is "male" or "female", the template is a whole number >= 0 and every
    // item number a whole number >= 1. An empty third piece is an empty item list.
    static CharacterCustData FromString(std::string_view text);

    bool operator==(const CharacterCustData&) const = default;
};

}  // namespace Korvani::CharacterCust
