#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General/FoodArticle.h"
#include "engine/Component.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"

namespace Korvani::General {

class AdditionalAspectsMgr;
class Inventory;
struct Recipe;

// On each stove of the player's house: the meal cooking or waiting on it. Cooking takes 15 game
// minutes (one a real second, none while the clock is frozen) and goes on whether its panel is
// open or not; then the meal waits until it is taken to the inventory. A meal still cooking
// when the house is left is ready on return: the layout text keeps only the meal's food id (or
// "empty"), and a stove built from it holds the meal finished.
class StoveBehaviour : public Engine::ComponentOf<StoveBehaviour> {
  public:
    static constexpr std::int32_t kCookingMinutes = 15;
    static constexpr std::int32_t kFinished = -1;
    static constexpr int kPrepareAMealGoal = 12;

    std::shared_ptr<const FoodArticle> food;   // the meal cooking or waiting, or none
    std::int32_t timeCookingLeft = kFinished;  // minutes left; -1 (and 0): finished or idle
    std::function<void()> secElapsedAction;    // after every counted minute (the open panel)
    Engine::Ref<AdditionalAspectsMgr> additionalAspectsMgr;

    // Puts the meal on and starts counting its minutes.
    void Cook(std::shared_ptr<const FoodArticle> meal, std::function<void()> secondElapsedAction);
    bool IsCooking() const { return food && timeCookingLeft != kFinished && timeCookingLeft != 0; }
    // The house is being left: a meal still cooking is ready (as it will be on return), and the
    // meal counts as prepared now.
    void FinishCooking();
    // The finished meal goes to the inventory, unless it is full (false, nothing changes).
    bool TransferTo(Inventory& inventory, std::int32_t containerSize);

    // --- recipes --------------------------------------------------------------------------
    // Copies of the ingredient the recipe needs in all (a recipe may name an article twice).
    static std::int32_t Needed(const Recipe& recipe, const FoodArticle& ingredient);
    // Whether the inventory holds every ingredient the recipe needs, in the quantities needed.
    static bool CanCook(const Recipe& recipe, const Inventory& inventory);
    // Removes the recipe's ingredients from the inventory; std::invalid_argument, with the
    // inventory unchanged, when it does not hold them all.
    static void TakeIngredients(const Recipe& recipe, Inventory& inventory);

    // --- the layout text ------------------------------------------------------------------
    std::string Details() const;
    // The meal the details name ("empty", or a food id the layout's reading has checked): a
    // meal is finished on return, however long it had left.
    void ReadDetails(const std::string& details,
                     const std::vector<std::shared_ptr<const FoodArticle>>& foodArticles);

  private:
    Engine::Routine CookCor();
    void Finished();
    bool Frozen() const;

    Engine::RoutineHandle cooking_;
};

}  // namespace Korvani::General
