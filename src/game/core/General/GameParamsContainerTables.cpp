// The tables of the catalogue that are code constants: recipes, romance conditions, jobs, goals.
// Their order is part of the save format.
#include <functional>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "General/FriendsWorkObjectve.h"
#include "General/GameData.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/RomanceWorkObjective.h"
#include "General/SaveFormatError.h"
#include "General/SaveText.h"
#include "engine/Random.h"

namespace Korvani::General {

// Looks names up in the `articles` passed in, not in the published catalogue, so it can run while
// GameParams::gameParams is still null. Row i of the table becomes recipe i. A meal or ingredient
// that matches no article raises std::out_of_range from GetFoodArticleOfName, which ends the whole
// build; no recipe is skipped or left partly filled.
std::vector<Recipe> GameParamsContainer::GenerateRecipes(
    const std::vector<std::shared_ptr<const FoodArticle>>& articles) {
    using Ingredients = std::vector<std::pair<const char*, std::int32_t>>;
    // The strings are lookup keys compared exactly, case and spaces included. Renaming one,
    // "Spagetthi" for instance, has to be done in the article's own name at the same time, or the
    // lookup throws. "Spagetthi bolognese" and "Spagetthi" are two separate articles: the meal and
    // one of its ingredients.
    const std::vector<std::pair<const char*, Ingredients>> table = {
        {"Hamburger", {{"Onion", 1}, {"Burger Buns", 2}, {"Burger Meat", 1}}},
        {"Classic Burger",
         {{"Egg", 1},
          {"Onion", 1},
          {"Burger Buns", 2},
          {"Tomato", 1},
          {"Lettuce Leaves", 2},
          {"Burger Meat", 1}}},
        {"Cheese Burger",
         {{"Egg", 1},
          {"Onion", 1},
          {"Burger Buns", 2},
          {"Tomato", 1},
          {"Lettuce Leaves", 2},
          {"Burger Meat", 1},
          {"Cheese", 1}}},
        {"Double Burger",
         {{"Egg", 2},
          {"Onion", 2},
          {"Burger Buns", 2},
          {"Tomato", 1},
          {"Lettuce Leaves", 4},
          {"Burger Meat", 2},
          {"Cheese", 1}}},
        {"Grandfather Burger",
         {{"Egg", 2},
          {"Onion", 2},
          {"Burger Buns", 2},
          {"Tomato", 1},
          {"Lettuce Leaves", 4},
          {"Burger Meat", 3},
          {"Cheese", 1}}},
        {"Garlic Butter Rice", {{"Garlic", 2}, {"Butter", 1}, {"Rice", 1}, {"Onion", 1}}},
        {"Perfect Couscous", {{"Butter", 1}, {"Couscous", 1}, {"Tomato", 2}, {"Chicken", 1}}},
        {"Spagetthi bolognese",
         {{"Garlic", 1},
          {"Onion", 1},
          {"Tomato", 2},
          {"Bay leaves", 2},
          {"Spagetthi", 1},
          {"Ground beef", 1}}},
        {"Fried Rice", {{"Rice", 1}, {"Onion", 2}, {"Carrots", 4}, {"Peas", 2}, {"Egg", 2}}},
        {"Broccoli Salad", {{"Broccoli", 1}, {"Onion", 1}, {"Cranberries", 1}, {"Cheese", 1}}},
        {"Tuna Salad", {{"Tuna", 1}, {"Onion", 1}, {"Celery", 1}, {"Tomato", 1}}},
        {"Salmon Salad", {{"Onion", 1}, {"Lemon", 1}, {"Celery", 1}, {"Salmon", 1}, {"Garlic", 1}}},
        {"Chicken Salad",
         {{"Chicken", 1}, {"Onion", 1}, {"Celery", 1}, {"Tomato", 1}, {"Cheese", 1}}},
        {"Peas Salad", {{"Onion", 1}, {"Peas", 1}, {"Tomato", 1}, {"Cheese", 1}, {"Cucumber", 1}}},
    };
    std::vector<Recipe> recipes;
    for (const auto& [meal, ingredients] : table) {
        Recipe recipe;
        recipe.meal = GeneralUtils::GetFoodArticleOfName(articles, meal);
        // Both lists grow in the same step, so index i of `ingredientsQuantities` belongs to index
        // i of `ingredients`. Hamburger gives Onion, Burger Buns, Burger Meat with 1, 2, 1.
        for (const auto& [name, quantity] : ingredients) {
            recipe.ingredients.push_back(GeneralUtils::GetFoodArticleOfName(articles, name));
            recipe.ingredientsQuantities.push_back(quantity);
        }
        recipes.push_back(std::move(recipe));
    }
    return recipes;
}

namespace {

using Params = RomanceObjective::Params;

// A wrong count here is a caller's mistake and raises std::invalid_argument; a wrong count in
// saved text is caught earlier by ReadParams as a SaveFormatError.
void CheckCount(const Params& params, std::size_t count) {
    if (params.size() != count) {
        throw std::invalid_argument("romance condition: expected " + std::to_string(count) +
                                    " parameter(s), got " + std::to_string(params.size()));
    }
}

// The count is checked before the index because at() would notice only a list that is too short.
// Param(p, 1, 0) also refuses a list of two, which belongs to another condition.
std::int32_t Param(const Params& params, std::size_t count, std::size_t i) {
    CheckCount(params, count);
    return params.at(i);
}

// The saved pieces of a condition's parameters: exactly one per parameter, each within its range.
Params ReadParams(const std::vector<std::string>& texts,
                  const std::vector<std::pair<int, int>>& ranges) {
    // Must come before the loop, which uses the index of `texts` on `ranges` as well; with more
    // texts than ranges it would read past the end.
    if (texts.size() != ranges.size()) {
        throw SaveFormatError("", "romance condition: expected " + std::to_string(ranges.size()) +
                                      " parameter(s), got " + std::to_string(texts.size()));
    }
    Params params;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        params.push_back(SaveText::ParseIntIn(texts[i], ranges[i].first, ranges[i].second,
                                              "romance condition parameter"));
    }
    return params;
}

// Decimal texts in parameter order, the form ReadParams takes back: {3, 2} becomes "3", "2", and a
// condition without parameters gives an empty list.
std::vector<std::string> WriteParams(const Params& params) {
    std::vector<std::string> texts;
    for (const auto value : params) {
        texts.push_back(std::to_string(value));
    }
    return texts;
}

// The player's house configuration: the first character of the layout text, a digit.
int PlayerHouseConfiguration() {
    const std::string& house = GameData::playerHouse;
    // The empty test comes first because the others read house[0]. Any digit from 0 to 9 passes,
    // not only the 1 to 4 that the house condition draws.
    if (house.empty() || house[0] < '0' || house[0] > '9') {
        throw std::runtime_error(
            "the player's house layout does not start with its configuration digit");
    }
    // Digits have consecutive character codes, so '3' - '0' is 3.
    return house[0] - '0';
}

std::string Ratio(long long have, long long need) {
    return std::to_string(have) + "/" + std::to_string(need);
}

// Assembles one condition from its own functions plus the shared reading and writing of
// parameters. `ranges` needs one entry per parameter and must cover everything `draw` can return:
// a value drawn outside it would be written to a save and then refused when that save is loaded.
// `extraCheck` serves conditions whose valid values have gaps a range cannot express; it runs on
// loading only, not on drawing.
std::shared_ptr<const RomanceObjective> MakeObjective(
    std::function<std::string(const Params&)> text,
    std::function<std::string(const Params&)> progression,
    std::function<Params(Engine::Random&)> draw, std::vector<std::pair<int, int>> ranges,
    const std::function<void(const Params&)>& extraCheck = {}) {
    auto objective = std::make_shared<RomanceObjective>();
    objective->getText = std::move(text);
    objective->getProgressionText = std::move(progression);
    objective->getRandomParams = std::move(draw);
    // The function outlives this call, so it keeps its own `ranges` and its own copy of
    // `extraCheck`, although the latter arrives by reference.
    objective->getParamsFromStr = [ranges = std::move(ranges),
                                   extraCheck](const std::vector<std::string>& texts) {
        Params params = ReadParams(texts, ranges);
        // Calling an empty std::function throws, and most conditions pass none. The check runs
        // after ReadParams, so it can rely on the number of parameters and on their ranges.
        if (extraCheck) {
            extraCheck(params);
        }
        return params;
    };
    objective->getStrFromParams = WriteParams;
    return objective;
}

}  // namespace

// A condition's position in this table is its number, so new ones belong at the end. The
// progression functions share one convention: an empty text means the condition is met, anything
// else shows how far the player is. They read GameData on each call, so the answer follows the
// current game and not the moment the table was built.
std::vector<std::shared_ptr<const RomanceObjective>>
GameParamsContainer::GenerateRomanceObjectives() {
    std::vector<std::shared_ptr<const RomanceObjective>> table;
    // 0: house size
    table.push_back(MakeObjective(
        [](const Params& p) {
            // The parameter is a configuration number, and the text shows its floor pieces: 2
            // reads "at least 9 pieces".
            return "Have a house with at least " +
                   std::to_string(GeneralUtils::GetNFloorsFromConf(Param(p, 1, 0))) + " pieces";
        },
        [](const Params& p) -> std::string {
            const int c = Param(p, 1, 0);
            const int have = PlayerHouseConfiguration();
            // The comparison is between configuration numbers; floor pieces appear only in the
            // text. A house of configuration 2 against a required 3 gives "9/16".
            return have >= c ? std::string()
                             : Ratio(GeneralUtils::GetNFloorsFromConf(have),
                                     GeneralUtils::GetNFloorsFromConf(c));
        },
        [](Engine::Random& r) { return Params{r.Range(1, 4)}; }, {{1, 4}}));
    // 1: friends
    table.push_back(MakeObjective(
        [](const Params& p) {
            return "Have at least " + std::to_string(Param(p, 2, 0)) + " friends of at least " +
                   std::to_string(Param(p, 2, 1)) + " star(s)";
        },
        [](const Params& p) -> std::string {
            const int n = Param(p, 2, 0);
            // The second parameter is the star threshold, the first the number of friends. With
            // {3, 2} and a single friend of two stars or more the text is "1/3".
            const int k = GeneralUtils::GetNFriendsOfAtLeast(Param(p, 2, 1));
            return k >= n ? std::string() : Ratio(k, n);
        },
        [](Engine::Random& r) {
            const int n = r.Range(1, 7);  // n is drawn before s
            const int s = r.Range(1, 5);
            return Params{n, s};
        },
        {{1, 7}, {1, 5}}));
    // 2: kissed
    table.push_back(MakeObjective(
        [](const Params& p) {
            CheckCount(p, 0);
            return std::string("Have already kissed someone");
        },
        [](const Params& p) -> std::string {
            CheckCount(p, 0);
            // One entry is enough, so the only pending text is "0/1".
            return GameData::statistics.peopleKissed.empty() ? "0/1" : "";
        },
        [](Engine::Random&) { return Params{}; }, {}));
    // 3: had a partner
    table.push_back(MakeObjective(
        [](const Params& p) {
            CheckCount(p, 0);
            return std::string("Have already had a boyfriend/girlfriend");
        },
        [](const Params& p) -> std::string {
            CheckCount(p, 0);
            return GameData::statistics.partnersList.empty() ? "0/1" : "";
        },
        [](Engine::Random&) { return Params{}; }, {}));
    // 4: events organised
    table.push_back(MakeObjective(
        [](const Params& p) {
            return "Have already organized " + std::to_string(Param(p, 1, 0)) + " event(s)";
        },
        [](const Params& p) -> std::string {
            const int n = Param(p, 1, 0);
            const int have = GameData::statistics.nEventOrganized;
            // Reaching the number exactly is enough. With n = 3, one event gives "1/3" and three
            // give the empty text.
            return have >= n ? std::string() : Ratio(have, n);
        },
        [](Engine::Random& r) { return Params{r.Range(1, 9)}; }, {{1, 9}}));
    // 5: galant meals
    table.push_back(MakeObjective(
        [](const Params& p) {
            return "Have successfully participated in at least " + std::to_string(Param(p, 1, 0)) +
                   " galant meal(s)";
        },
        [](const Params& p) -> std::string {
            const int n = Param(p, 1, 0);
            const int have = GameData::statistics.nGalantMealsSuccessful;
            return have >= n ? std::string() : Ratio(have, n);
        },
        [](Engine::Random& r) { return Params{r.Range(1, 7)}; }, {{1, 7}}));
    // 6: money, one of 400, 500, ..., 1500
    table.push_back(MakeObjective(
        [](const Params& p) {
            return "Have at least $" + std::to_string(Param(p, 1, 0)) + " in your bank account";
        },
        [](const Params& p) -> std::string {
            const int m = Param(p, 1, 0);
            // Written out instead of using Ratio because both amounts carry a dollar sign: 350
            // against 400 gives "$350/$400".
            return GameData::money >= m
                       ? std::string()
                       : "$" + std::to_string(GameData::money) + "/$" + std::to_string(m);
        },
        [](Engine::Random& r) { return Params{r.Range(4, 15) * 100}; }, {{400, 1500}},
        [](const Params& p) {
            // The range 400 to 1500 also admits values the draw cannot produce, since that
            // multiplies 4 to 15 by 100. A saved 450 passes the range, leaves a remainder of 50
            // and is refused here. p[0] needs no count check because ReadParams has already
            // required exactly one parameter.
            if (p[0] % 100 != 0) {
                throw SaveFormatError("", "money condition parameter " + std::to_string(p[0]) +
                                              " is not one of 400, 500, ..., 1500");
            }
        }));
    return table;
}

// Turns each row into a job, in row order. Condition 0 is the friends condition in every job; the
// partner condition follows as condition 1 only in the rows that ask for it, the last three.
std::vector<std::shared_ptr<const Job>> GameParamsContainer::GenerateJobs() {
    // Hours are whole hours on a 24-hour clock. `partner` only decides whether a second condition
    // is added.
    struct Row {
        const char* title;
        const char* place;
        int nFriends, nStars;
        bool partner;
        int fromHour, toHour, salary;
    };
    const Row rows[] = {
        {"Cashier", "Burger Empire", 2, 1, false, 9, 17, 90},
        {"Chef", "In Rice", 4, 1, false, 11, 19, 150},
        {"Manager", "Product Value", 5, 2, false, 10, 17, 200},
        {"Business manager", "Enjoy", 6, 3, false, 8, 18, 300},
        {"HR coordinator", "Bowling Club", 7, 4, true, 10, 18, 400},
        {"IT technician", "MoviesNow", 8, 5, true, 9, 20, 600},
        {"CEO", "Macroplay", 9, 5, true, 9, 17, 800},
    };
    std::vector<std::shared_ptr<const Job>> jobs;
    for (const Row& row : rows) {
        auto job = std::make_shared<Job>();
        job->title = row.title;
        job->place = row.place;
        // Number of friends first, stars second. Both are plain ints, so swapping them would still
        // compile.
        job->conditions.push_back(std::make_shared<FriendsWorkObjectve>(row.nFriends, row.nStars));
        if (row.partner) {
            job->conditions.push_back(std::make_shared<RomanceWorkObjective>());
        }
        // Beginning and end share day 1, so only the hours separate them: GetDateDiff over the
        // Cashier's 9 to 17 gives 480 minutes. An end hour past midnight would need a later day
        // here, or the difference would turn negative.
        job->timeBeginning = KVDate(1, row.fromHour, 0);
        job->timeEnd = KVDate(1, row.toHour, 0);
        job->salary = row.salary;
        jobs.push_back(std::move(job));
    }
    return jobs;
}

// The row's index is the goal's number, the one GameObjectiveIsAttained takes as 0 to 19, so
// inserting or moving a row renumbers the goals after it. Each row holds the text, the reward in
// dollars and the progression text shown until the goal is attained. As with the romance
// conditions, an empty progression text means done.
std::vector<std::shared_ptr<const GameObjective>> GameParamsContainer::GenerateGameObjectives() {
    const std::string zeroOfOne = "0/1";
    const std::string notDone = "Not done";
    const std::vector<std::tuple<const char*, std::int32_t, std::string>> rows = {
        {"Have a friend of at least 5 stars", 200, zeroOfOne},
        {"Have a boyfriend/girlfriend", 300, zeroOfOne},
        {"Kiss someone", 75, zeroOfOne},
        {"Buy a new car", 200, zeroOfOne},
        {"Organize an event", 100, zeroOfOne},
        {"Improve your house", 350, notDone},
        {"Enter a friend's house", 50, notDone},
        {"Organize a galant meal", 150, zeroOfOne},
        {"Participate successfully to a galant meal", 75, zeroOfOne},
        {"Have at least $500 in your bank account", 100, notDone},
        {"Have at least $1000 in your bank account", 200, notDone},
        {"Have at least $10000 in your bank account", 1000, notDone},
        {"Prepare a meal", 50, zeroOfOne},
        {"Go to cinema", 35, notDone},
        {"Read a book", 30, zeroOfOne},
        {"Buy a new carpet", 35, notDone},
        {"Buy a new bed", 35, notDone},
        {"Participate successfully to an outdoor event with 6 people", 400, zeroOfOne},
        {"Have had 10 friends", 400, ""},  // pending text counts the friends obtained
        {"Shop in a clothing store", 50, notDone},
    };
    std::vector<std::shared_ptr<const GameObjective>> goals;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [text, reward, pending] = rows[i];
        auto goal = std::make_shared<GameObjective>();
        // The goal keeps its own std::string, and each call returns a copy of it.
        goal->getText = [text = std::string(text)] { return text; };
        goal->reward = reward;
        // The goal's own address: the function lives in the goal, so it never outlives it.
        const GameObjective* self = goal.get();
        // Row 18 is "Have had 10 friends", the one goal whose pending text is computed. This
        // number has to move with the row, otherwise another goal would show the friend count and
        // this one an empty text while still open.
        if (i == 18) {
            // `self` is a raw pointer because a shared_ptr captured here would make the goal own
            // itself and never be freed. For the same reason a goal should not be copied: the
            // copy's function would still ask the original. Four friends obtained give "4/10".
            goal->getProgressionText = [self]() -> std::string {
                return self->IsAttained()
                           ? std::string()
                           : std::to_string(GameData::statistics.friendsObtained.size()) + "/10";
            };
        } else {
            // `pending` is copied into the function because `rows` is a local that ends with this
            // call.
            goal->getProgressionText = [self, pending = pending]() -> std::string {
                return self->IsAttained() ? std::string() : pending;
            };
        }
        goals.push_back(std::move(goal));
    }
    return goals;
}

}  // namespace Korvani::General
