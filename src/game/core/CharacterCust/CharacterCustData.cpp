/*
 * Turns a player's look into one line of text and back: ';' parts gender, template index and item
 * list, and '_' parts the item numbers. Parsing checks the number of pieces first, then the range
 * of each number, so a bad number throws before a look is returned.
 */
#include "CharacterCust/CharacterCustData.h"

#include <limits>

#include "General/SaveFormatError.h"
#include "General/SaveText.h"

namespace Korvani::CharacterCust {

using General::SaveFormatError;
using General::SaveText;

std::string CharacterCustData::ToString() const {
    std::string text = gender == General::Gender::Female ? "female;" : "male;";
    text += std::to_string(indexTemplate);
    text += ';';
    for (std::size_t i = 0; i < itemsNumbers.size(); ++i) {
        if (i > 0) {
            text += '_';
        }
        text += std::to_string(itemsNumbers[i]);
    }
    return text;
}

CharacterCustData CharacterCustData::FromString(std::string_view text) {
    const auto pieces = SaveText::SplitExactly(text, ';', 3, "look");
    CharacterCustData data;
    // Female exactly for "female"; any other word reads as male.
    data.gender = pieces[0] == "female" ? General::Gender::Female : General::Gender::Male;
    data.indexTemplate = SaveText::ParseIntIn(
        pieces[1], 0, std::numeric_limits<std::int32_t>::max(), "template index");
    // A look without items is written as "male;0;", so an empty third piece skips the number
    // parsing and leaves the list empty.
    if (!pieces[2].empty()) {
        for (const auto piece : SaveText::Split(pieces[2], '_')) {
            data.itemsNumbers.push_back(SaveText::ParseIntIn(
                piece, 1, std::numeric_limits<std::int32_t>::max(), "item number"));
        }
    }
    return data;
}

}  // namespace Korvani::CharacterCust
