#pragma once
#include <cstdint>
#include <string>

namespace Korvani::General {

// One food article of the catalogue; id is its position in GameParamsContainer::foodArticles.
struct FoodArticle {
    std::int32_t id = 0;
    std::string name;
    std::int32_t price = 0;       // dollars
    std::string thumbnail;        // picture id in content
    bool consumable = false;      // can be eaten from the inventory
    std::int32_t efficacity = 0;  // food points gained by eating it
};

}  // namespace Korvani::General
