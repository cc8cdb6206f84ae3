#pragma once
#include <array>
#include <cstddef>
#include <string_view>

namespace Korvani::City {

// A building of the town with a use and a sign: the field that holds it in the city and its
// name as the town shows it (on its sign, in shop windows).
struct NamedBuilding {
    const char* field;
    const char* shownName;
};

// The player's house: named by its field, its sign reads "Home".
inline constexpr NamedBuilding kPlayerHouse{"playerHouse", "Home"};

// Grocery stores, restaurants, the clothing store, entertainment venues and the car shop, in the
// order the city holds them.
inline constexpr std::array<NamedBuilding, 11> kNamedBuildings{{
    {"SimpleFood", "Simple Food"},
    {"ProductValue", "Product Value"},
    {"Enjoy", "Enjoy"},
    {"BurgerEmpire", "Burger Empire"},
    {"InRice", "In Rice"},
    {"OpenSalad", "OpenSalad"},
    {"ClothesNation", "Clothes Nation"},
    {"BowlingClub", "Bowling Club"},
    {"MoviesNow", "MoviesNow"},
    {"Macroplay", "Macroplay"},
    {"AutoMachine", "Auto Machine"},
}};
static_assert(kNamedBuildings.size() == 11, "eleven buildings with a use besides the houses");

// Index of the field in kNamedBuildings, or kNamedBuildings.size() when it is none of them.
constexpr std::size_t NamedBuildingIndex(std::string_view field) {
    for (std::size_t i = 0; i < kNamedBuildings.size(); ++i) {
        if (field == kNamedBuildings[i].field)
            return i;
    }
    return kNamedBuildings.size();
}

}  // namespace Korvani::City
