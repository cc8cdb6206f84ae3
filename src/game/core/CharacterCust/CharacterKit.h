#pragma once
#include <map>
#include <string>
#include <vector>

#include "CharacterCust/CharacterItemDef.h"
#include "CharacterCust/CharacterModelDef.h"
#include "CharacterCust/FigurePartDef.h"
#include "engine/Rig.h"

namespace Korvani::CharacterCust {

// The character-model kit as content holds it: the figure's bones and bare body, the items,
// the body templates and the townspeople's models.
struct CharacterKit {
    std::vector<Engine::Bone> bones;  // parents first, pivots for a body of height 1
    std::vector<FigurePartDef> bodyParts;
    std::map<std::string, CharacterItemDef> items;
    std::vector<CharacterModelDef> templates;
    std::vector<CharacterModelDef> townspeople;  // in the order of the townspeople table
};

}  // namespace Korvani::CharacterCust
