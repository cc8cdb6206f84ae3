#pragma once
#include <memory>
#include <vector>

#include "General/FoodArticle.h"

namespace Korvani::General {

// Food the player carries, in order of acquisition; an article held twice is there twice.
// Capacity (containerSize) is enforced by the Parts that add.
class Inventory {
  public:
    std::vector<std::shared_ptr<const FoodArticle>> articles;

    // Removes the first entry that is that very article; std::invalid_argument when none is.
    void RemoveArticle(const std::shared_ptr<const FoodArticle>& article);
    int GetArticleQuantity(const std::shared_ptr<const FoodArticle>& article) const;
};

}  // namespace Korvani::General
