#pragma once
#include <string>

#include "General/Gender.h"

namespace Korvani::General {

// A townsperson. Compared by identity; the position in GameParamsContainer::NPCs is its index.
struct NPC {
    std::string name;
    std::string prefab;  // character model id in content
    Gender gender = Gender::Male;
};

}  // namespace Korvani::General
