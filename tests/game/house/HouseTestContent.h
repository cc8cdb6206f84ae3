#pragma once
#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "General/ContentPaths.h"
#include "House/HouseContent.h"

namespace HouseTest {

// The house content, loaded once for the whole test binary.
inline const Korvani::House::HouseContent& Content() {
    static const Korvani::House::HouseContent content =
        Korvani::House::HouseContent::Load(Korvani::General::ContentDir());
    return content;
}

// The four fixed layout texts of the catalogue: the player's first house and the three
// townspeople's templates.
inline std::string FixedLayout(const char* key) {
    std::ifstream in(Korvani::General::ContentDir() + "/houses.json");
    std::stringstream text;
    text << in.rdbuf();
    return nlohmann::json::parse(text.str()).at(key).get<std::string>();
}

inline const char* const kFixedLayoutKeys[] = {"playerInitialHouse", "npcHouse1", "npcHouse2",
                                               "npcHouse3"};

}  // namespace HouseTest
