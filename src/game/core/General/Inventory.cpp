/*
 * Finds and counts held articles by object address, so two separate objects with equal contents
 * are different articles here.
 */
#include "General/Inventory.h"

#include <algorithm>
#include <stdexcept>

namespace Korvani::General {

void Inventory::RemoveArticle(const std::shared_ptr<const FoodArticle>& article) {
    const auto it = std::find_if(articles.begin(), articles.end(),
                                 [&](const auto& held) { return held.get() == article.get(); });
    // Thrown before anything changes, so a failed removal leaves the list intact.
    if (it == articles.end()) {
        throw std::invalid_argument(
            "Inventory::RemoveArticle: the inventory does not hold " +
            (article ? "\"" + article->name + "\"" : std::string("this article")));
    }
    // Keeps the order of the rest; a later duplicate stays, so a quantity of 2 becomes 1.
    articles.erase(it);
}

int Inventory::GetArticleQuantity(const std::shared_ptr<const FoodArticle>& article) const {
    return static_cast<int>(std::count_if(articles.begin(), articles.end(), [&](const auto& held) {
        return held.get() == article.get();
    }));
}

}  // namespace Korvani::General
