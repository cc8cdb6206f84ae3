#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Korvani::General {

// Raw food data as content/food.json holds it: five parallel arrays of equal length.
struct FoodArticlePool {
    std::vector<std::string> names;
    std::vector<std::int32_t> prices;
    std::vector<std::string> thumbnails;
    std::vector<bool> consumable;
    std::vector<std::int32_t> efficacity;
};

}  // namespace Korvani::General
