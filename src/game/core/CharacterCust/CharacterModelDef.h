#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "CharacterCust/CharacterBodyDef.h"
#include "General/Gender.h"

namespace Korvani::CharacterCust {

// A character model as content describes it: a body and, per supported customisation category,
// one selector with its ordered item slots.
struct CharacterModelDef {
    // An item in a slot, with the colours it is worn in (role -> "#RRGGBB"; missing roles take
    // the item's own).
    struct Slot {
        std::string item;
        std::map<std::string, std::string> colors;
    };
    struct Selector {
        std::string category;                    // a category label, e.g. "Hair"
        int shown = 0;                           // 0-based slot shown when the model arrives
        std::vector<std::optional<Slot>> slots;  // nullopt: an empty slot
    };

    std::string id;
    std::string name;
    General::Gender gender = General::Gender::Male;
    CharacterBodyDef body;
    std::vector<Selector> selectors;
};

}  // namespace Korvani::CharacterCust
