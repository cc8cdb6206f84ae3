#pragma once
#include <map>
#include <string>
#include <vector>

#include "CharacterCust/FigurePartDef.h"

namespace Korvani::CharacterCust {

// An item a model can wear (a hair style, a shirt, a watch...): its category label, the colours
// it takes when a slot names none, and its parts.
struct CharacterItemDef {
    std::string id;
    std::string category;
    std::map<std::string, std::string> colors;  // "primary"/"secondary"/"accent" -> "#RRGGBB"
    std::vector<FigurePartDef> parts;
};

}  // namespace Korvani::CharacterCust
