/*
 * Moves food between a fridge and the inventory and turns the fridge's contents into layout text
 * and back. TakeOut and PutIn mirror each other: they check the index first, then the room on the
 * receiving side, and change both lists only when both checks pass. Details and ReadDetails must
 * keep to the same text format.
 */
#include "General/FridgeBehaviour.h"

#include <stdexcept>

#include "General/Inventory.h"

namespace Korvani::General {

namespace {

constexpr const char* kEmpty = "empty";

// A negative size counts as 0, so the container is full even when empty. Cast directly, -1 would
// become a huge capacity.
bool Holds(std::size_t count, std::int32_t containerSize) {
    return count >= static_cast<std::size_t>(containerSize < 0 ? 0 : containerSize);
}

}  // namespace

bool FridgeBehaviour::IsFull(std::int32_t containerSize) const {
    return Holds(articles.size(), containerSize);
}

FridgeBehaviour::Move FridgeBehaviour::TakeOut(std::size_t i, Inventory& inventory,
                                               std::int32_t containerSize) {
    if (i >= articles.size())
        return Move::Nothing;
    if (inventory.IsFull(containerSize))
        return Move::InventoryFull;
    // The article is added before it is erased, because erasing shifts the later ones into its
    // place.
    inventory.articles.push_back(articles[i]);
    articles.erase(articles.begin() + static_cast<std::ptrdiff_t>(i));
    return Move::Moved;
}

FridgeBehaviour::Move FridgeBehaviour::PutIn(std::size_t i, Inventory& inventory,
                                             std::int32_t containerSize) {
    auto& held = inventory.articles;
    if (i >= held.size())
        return Move::Nothing;
    if (IsFull(containerSize))
        return Move::FridgeFull;
    articles.push_back(held[i]);
    held.erase(held.begin() + static_cast<std::ptrdiff_t>(i));
    return Move::Moved;
}

std::string FridgeBehaviour::Details() const {
    if (articles.empty())
        return kEmpty;
    std::string details;
    for (const auto& article : articles) {
        if (!details.empty())
            details += '!';
        details += std::to_string(article->id);
    }
    return details;
}

void FridgeBehaviour::ReadDetails(
    const std::string& details,
    const std::vector<std::shared_ptr<const FoodArticle>>& foodArticles) {
    articles.clear();
    if (details == kEmpty)
        return;
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = details.find('!', start);
        // For "3!12" the first pass reads "3" and moves start to 2; the second finds no "!" and
        // takes the rest, "12".
        const std::string id = details.substr(start, at == std::string::npos ? at : at - start);
        articles.push_back(foodArticles.at(static_cast<std::size_t>(std::stoi(id))));
        if (at == std::string::npos)
            return;
        start = at + 1;
    }
}

}  // namespace Korvani::General
