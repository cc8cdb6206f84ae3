/*
 * Finds furniture templates and prices by catalogue id, using one linear scan that compares
 * template names with the id's decimal text. Both getters go through the throwing lookup, so an
 * unknown id never reaches the vectors as a negative index.
 */
#include "HouseBuilding/HouseArticlePool.h"

#include <stdexcept>
#include <string>

namespace Korvani::HouseBuilding {

int HouseArticlePool::IndexOfId(std::int32_t id) const {
    const std::string name = std::to_string(id);
    for (std::size_t i = 0; i < articles.size(); ++i) {
        // Null slots are skipped but still count, because the index must keep matching the other
        // lists.
        if (articles[i] && articles[i]->name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int HouseArticlePool::RequireIndexOfId(std::int32_t id) const {
    const int index = IndexOfId(id);
    if (index < 0) {
        throw std::out_of_range("no furniture article has id " + std::to_string(id));
    }
    return index;
}

const Engine::GameObject& HouseArticlePool::GetArticleOfId(std::int32_t id) const {
    return *articles[static_cast<std::size_t>(RequireIndexOfId(id))];
}

std::int32_t HouseArticlePool::GetPriceOfArticle(std::int32_t id) const {
    const auto index = static_cast<std::size_t>(RequireIndexOfId(id));
    if (index >= prices.size()) {
        throw std::out_of_range("furniture article " + std::to_string(id) + " has no price");
    }
    return prices[index];
}

}  // namespace Korvani::HouseBuilding
