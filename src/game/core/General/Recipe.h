#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "General/FoodArticle.h"

namespace Korvani::General {

// What the stove turns ingredients into; ingredients and ingredientsQuantities are parallel.
struct Recipe {
    std::shared_ptr<const FoodArticle> meal;
    std::vector<std::shared_ptr<const FoodArticle>> ingredients;
    std::vector<std::int32_t> ingredientsQuantities;
};

}  // namespace Korvani::General
