#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/FoodArticle.h"
#include "engine/Component.h"

namespace Korvani::General {

class Inventory;

// On each fridge of the player's house: the food stored in it, in storage order, at most
// containerSize articles (the inventory's capacity too). Food moves one article at a time
// between the fridge and the inventory; a full side takes nothing, and an empty slot does
// nothing. In the layout text a fridge's contents are its food ids joined by "!", or "empty".
class FridgeBehaviour : public Engine::ComponentOf<FridgeBehaviour> {
  public:
    enum class Move { Nothing, Moved, InventoryFull, FridgeFull };

    std::vector<std::shared_ptr<const FoodArticle>> articles;

    // Article i of the fridge goes to the end of the inventory.
    Move TakeOut(std::size_t i, Inventory& inventory, std::int32_t containerSize);
    // Article i of the inventory goes to the end of the fridge.
    Move PutIn(std::size_t i, Inventory& inventory, std::int32_t containerSize);
    bool IsFull(std::int32_t containerSize) const;

    // The layout text's details for this fridge.
    std::string Details() const;
    // The contents the details name: "empty", or food ids joined by "!" (the layout's reading
    // has checked every id already; one out of range is a std::out_of_range).
    void ReadDetails(const std::string& details,
                     const std::vector<std::shared_ptr<const FoodArticle>>& foodArticles);
};

}  // namespace Korvani::General
