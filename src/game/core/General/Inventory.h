#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "General/FoodArticle.h"

namespace Korvani::General {

// Food the player carries, in order of acquisition; an article held twice is there twice.
// Capacity (containerSize) is enforced by whoever adds: an inventory at or over capacity (a
// catalogue may lower it) takes nothing new.
class Inventory {
  public:
    std::vector<std::shared_ptr<const FoodArticle>> articles;

    // Removes the first entry that is that very article; std::invalid_argument when none is.
    void RemoveArticle(const std::shared_ptr<const FoodArticle>& article);
    int GetArticleQuantity(const std::shared_ptr<const FoodArticle>& article) const;
    bool IsFull(std::int32_t containerSize) const {
        return articles.size() >= static_cast<std::size_t>(containerSize < 0 ? 0 : containerSize);
    }
};

}  // namespace Korvani::General
