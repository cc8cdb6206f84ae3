/*
 * Counts down a meal in a routine, and checks and moves the food that goes into and out of it.
 * Cook starts CookCor, which lowers timeCookingLeft and calls the panel's callback; both it and
 * FinishCooking end in Finished, which marks the meal ready and reports the goal. TransferTo then
 * empties the stove.
 */
#include "General/StoveBehaviour.h"

#include <stdexcept>

#include "General/AdditionalAspectsMgr.h"
#include "General/GeneralUtils.h"
#include "General/Inventory.h"
#include "General/Recipe.h"

namespace Korvani::General {

namespace {
constexpr const char* kEmpty = "empty";
}  // namespace

void StoveBehaviour::Cook(std::shared_ptr<const FoodArticle> meal,
                          std::function<void()> secondElapsedAction) {
    food = std::move(meal);
    secElapsedAction = std::move(secondElapsedAction);
    timeCookingLeft = kCookingMinutes;
    // A countdown still running must stop, or two routines would lower the same timeCookingLeft.
    StopRoutine(cooking_);
    cooking_ = StartRoutine(CookCor());
}

Engine::Routine StoveBehaviour::CookCor() {
    while (timeCookingLeft > 0) {
        co_await Engine::WaitSeconds{1};
        // The clock is looked at once each second has passed; a second that ends frozen is not
        // counted and the callback is not called.
        if (Frozen())
            continue;
        --timeCookingLeft;
        // A copy: the panel it refreshes may be closed, and the callback cleared, meanwhile.
        if (std::function<void()> refresh = secElapsedAction)
            refresh();
    }
    Finished();
    // Called once more after the last minute's call, now that timeCookingLeft is kFinished and the
    // goal has been reported.
    if (std::function<void()> refresh = secElapsedAction)
        refresh();
}

void StoveBehaviour::FinishCooking() {
    if (!IsCooking())
        return;
    // Stopped before Finished, or the routine would wake later and report the goal a second time.
    StopRoutine(cooking_);
    Finished();
}

void StoveBehaviour::Finished() {
    timeCookingLeft = kFinished;
    GeneralUtils::GameObjectiveIsAttained(kPrepareAMealGoal);
}

bool StoveBehaviour::TransferTo(Inventory& inventory, std::int32_t containerSize) {
    if (!food || IsCooking() || inventory.IsFull(containerSize))
        return false;
    inventory.articles.push_back(food);
    food = nullptr;
    timeCookingLeft = kFinished;
    return true;
}

// Ingredients are matched by object, not by id. A recipe listing the same article with quantities
// 2 and 1 needs 3.
std::int32_t StoveBehaviour::Needed(const Recipe& recipe, const FoodArticle& ingredient) {
    std::int32_t needed = 0;
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
        if (recipe.ingredients[i].get() == &ingredient)
            needed += recipe.ingredientsQuantities.at(i);
    }
    return needed;
}

bool StoveBehaviour::CanCook(const Recipe& recipe, const Inventory& inventory) {
    for (const auto& ingredient : recipe.ingredients) {
        // Compares with the total over the whole recipe, so an article listed twice cannot pass on
        // its separate quantities.
        if (inventory.GetArticleQuantity(ingredient) < Needed(recipe, *ingredient))
            return false;
    }
    return true;
}

void StoveBehaviour::TakeIngredients(const Recipe& recipe, Inventory& inventory) {
    // Checked first, so that a missing ingredient never leaves the others half taken.
    if (!CanCook(recipe, inventory))
        throw std::invalid_argument("the inventory does not hold the recipe's ingredients");
    for (std::size_t i = 0; i < recipe.ingredients.size(); ++i) {
        for (std::int32_t n = 0; n < recipe.ingredientsQuantities.at(i); ++n)
            inventory.RemoveArticle(recipe.ingredients[i]);
    }
}

std::string StoveBehaviour::Details() const {
    return food ? std::to_string(food->id) : kEmpty;
}

void StoveBehaviour::ReadDetails(
    const std::string& details,
    const std::vector<std::shared_ptr<const FoodArticle>>& foodArticles) {
    // The food id serves as the index into foodArticles. Text that is no number, or an index
    // outside the list, throws.
    food =
        details == kEmpty ? nullptr : foodArticles.at(static_cast<std::size_t>(std::stoi(details)));
    timeCookingLeft = kFinished;
}

bool StoveBehaviour::Frozen() const {
    // With no clock set, time never counts as frozen.
    const AdditionalAspectsMgr* clock = additionalAspectsMgr.Get();
    return clock != nullptr && clock->timeFrozen;
}

}  // namespace Korvani::General
