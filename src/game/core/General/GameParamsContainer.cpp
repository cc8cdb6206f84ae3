/*
 * Builds the catalogue from the JSON files of the content folder and from tables generated in
 * code. Each file is read into plain pools or strings and checked on the way; the pools are then
 * turned into shared objects, and recipes and shop ranges are resolved against the finished food
 * table. All of this happens in a local container that replaces the current one as the last step.
 * Afterwards other code refers to entries by pointer, and IndexOf turns such a pointer back into
 * the table position.
 */
#include "General/GameParamsContainer.h"

#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "CharacterCust/CharacterModelLibrary.h"
#include "General/ContentError.h"
#include "General/ContentReader.h"
#include "General/GameContent.h"
#include "General/GeneralUtils.h"
#include "House/HouseContent.h"
#include "HouseRepresentation/HouseLayout.h"
#include "HouseRepresentation/HouseLayoutError.h"

namespace Korvani::General {

namespace {

using nlohmann::json;

// Upper limit for each price read here. Food and car prices start at 1, while the floor and
// improvement prices may be 0.
constexpr std::int32_t kMaxPrice = 1'000'000;

// Fills parallel vectors: position i in each of them describes the same article, so every pass of
// the loop must push exactly once to each.
FoodArticlePool LoadFood(const std::string& dir) {
    const ContentReader file(dir, "food.json");
    const json& list = file.Array(file.Root(), "articles", "");
    if (list.empty()) {
        file.Fail("articles", "must not be empty");
    }
    FoodArticlePool pool;
    std::set<std::string> seen;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // Until the name has been read, a fault can only be reported by position; the label is
        // rebuilt with the name for the checks that follow.
        std::string entry = ContentReader::Entry("articles", i);
        const std::string name = file.String(list[i], "name", entry);
        entry = ContentReader::Entry("articles", i, name);
        // Recipes and shops look articles up by name, so a repeated name would make the lookup
        // ambiguous.
        if (!seen.insert(name).second) {
            file.Fail(entry, "the name is used twice");
        }
        pool.names.push_back(name);
        pool.prices.push_back(file.Int(list[i], "price", entry, 1, kMaxPrice));
        pool.thumbnails.push_back(file.String(list[i], "thumbnail", entry));
        pool.consumable.push_back(file.Bool(list[i], "consumable", entry));
        pool.efficacity.push_back(file.Int(list[i], "efficacity", entry, 0, 100));
        // Zero efficacity is accepted only for articles that are not consumable, such as ones kept
        // as ingredients.
        if (pool.consumable.back() && pool.efficacity.back() == 0) {
            file.Fail(entry, "a consumable article must give food points (efficacity > 0)");
        }
    }
    return pool;
}

CarPool LoadCars(const std::string& dir) {
    const ContentReader file(dir, "cars.json");
    const json& list = file.Array(file.Root(), "cars", "");
    // With kStartingCar at 1, a list of one car fails and a list of two passes. A new game stores
    // that position without checking it again.
    if (list.size() <= GameParamsContainer::kStartingCar) {
        file.Fail("cars", "must hold at least " +
                              std::to_string(GameParamsContainer::kStartingCar + 1) +
                              " cars: the starting car is the one at position " +
                              std::to_string(GameParamsContainer::kStartingCar));
    }
    CarPool pool;
    // The entry label holds only the position, as cars have no name; nothing here refuses two cars
    // with the same model.
    for (std::size_t i = 0; i < list.size(); ++i) {
        const std::string entry = ContentReader::Entry("cars", i);
        pool.prefabs.push_back(file.String(list[i], "model", entry));
        pool.prices.push_back(file.Int(list[i], "price", entry, 1, kMaxPrice));
        pool.thumbnails.push_back(file.String(list[i], "thumbnail", entry));
    }
    return pool;
}

// Checks only the first two characters, so a text that passes may still fail in CheckLayouts. For
// example "3;" followed by anything passes, "5;" fails on the digit, and "12;" fails because its
// second character is not the separator.
std::string LayoutText(const ContentReader& file, const std::string& key) {
    std::string text = file.String(file.Root(), key, "");
    // Field 0 is the house configuration, one digit 1 to 4; the rest of the
    // layout is read by the house representation.
    if (text.size() < 2 || text[0] < '1' || text[0] > '4' || text[1] != ';') {
        file.Fail(key, "must start with the house configuration 1 to 4 and \";\"");
    }
    return text;
}

// Every template and townsperson the catalogue names is a model of the kit, of the right gender.
void CheckModels(const GameParamsContainer& catalogue,
                 const CharacterCust::CharacterModelLibrary& models) {
    // A null gender means that either gender will do. Faults are reported by list and position,
    // and the first one ends the check.
    const auto check = [&](const std::vector<std::string>& ids, const std::string& list,
                           const Gender* gender) {
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (!models.Has(ids[i])) {
                throw ContentError("content/catalogue.json", ContentReader::Entry(list, i),
                                   "\"" + ids[i] + "\" is not a model of content/characters");
            }
            // Has was tested first, so Model is asked only for an id the library knows.
            if (gender != nullptr && models.Model(ids[i]).gender != *gender) {
                throw ContentError("content/catalogue.json", ContentReader::Entry(list, i),
                                   "\"" + ids[i] + "\" is a model of the other gender");
            }
        }
    };
    const Gender male = Gender::Male, female = Gender::Female;
    check(catalogue.malesTemplates, "malesTemplates", &male);
    check(catalogue.femalesTemplates, "femalesTemplates", &female);
    // Townspeople may be of either gender, so only the existence of the model is checked.
    check(catalogue.NPCsPrefabs, "npcs", nullptr);
}

// The four fixed layouts build in the house content (configuration, floor materials, furniture,
// stored food): checked with the catalogue, before a new game can write the first one over a
// saved game or a townsperson's house be entered.
void CheckLayouts(const GameParamsContainer& catalogue, const House::HouseContent& house) {
    // Points at the strings inside the catalogue rather than copying them; the keys are those of
    // houses.json, so an error names the entry to correct.
    const std::pair<const char*, const std::string*> layouts[] = {
        {"playerInitialHouse", &catalogue.GetPlayerInitialHouse()},
        {"npcHouse1", &catalogue.GetNPCHouse1()},
        {"npcHouse2", &catalogue.GetNPCHouse2()},
        {"npcHouse3", &catalogue.GetNPCHouse3()}};
    for (const auto& [key, text] : layouts) {
        try {
            // The layout read is used only for these checks and then dropped; it is the text that
            // the catalogue keeps.
            const auto layout = HouseRepresentation::HouseLayout::Read(
                *text, house.houseConfigurations, *house.articlePool, *house.floorMatPool);
            // Stored food is checked against the number of food articles, so the catalogue's food
            // table must be built before this runs.
            for (std::size_t i = 0; i < layout.articles.size(); ++i) {
                HouseRepresentation::HouseLayout::CheckStoredFood(layout.articles[i].id,
                                                                  layout.articles[i].details, i,
                                                                  catalogue.foodArticles.size());
            }
        } catch (const HouseRepresentation::HouseLayoutError& e) {
            // Turns a layout fault into a ContentError, so callers of Initialize meet one kind of
            // error for bad content, with the layout's own field and fault kept in the message.
            throw ContentError("content/houses.json", key,
                               "does not build in content/house: " + e.Field() + ": " + e.Fault());
        }
    }
}

}  // namespace

// Adds the layout check to the folder overload. The order matters: CheckLayouts needs the texts
// and the food table which that call fills in.
void GameParamsContainer::Initialize(const GameContent& content) {
    // Built aside, so that a failure leaves *this unchanged.
    GameParamsContainer next;
    next.Initialize(content.dir, content.characters);
    // Without house content there is nothing to build the layouts in, so they pass with only the
    // check made by LayoutText.
    if (content.house) {
        CheckLayouts(next, *content.house);
    }
    *this = std::move(next);
}

// The steps depend on each other: pools come before objects, and food objects before recipes and
// shop ranges. With null models the ids are taken unchecked and characterModels stays null.
void GameParamsContainer::Initialize(
    const std::string& contentDir,
    std::shared_ptr<const CharacterCust::CharacterModelLibrary> models) {
    // Everything is built aside and swapped in at the end, so a failure leaves *this unchanged.
    GameParamsContainer next;

    next.foodArticlePool = LoadFood(contentDir);
    next.carPool = LoadCars(contentDir);
    {
        const ContentReader file(contentDir, "catalogue.json");
        const json& root = file.Root();
        next.changingFloorPrice = file.Int(root, "changingFloorPrice", "", 0, kMaxPrice);
        next.improvementPrice = file.Int(root, "improvementPrice", "", 0, kMaxPrice);
        // The lower limit of 1 rules out a container with no room; the upper one is the number of
        // slots the inventory window has.
        next.containerSize = file.Int(root, "containerSize", "", 1, kMaxContainerSize);
        next.malesTemplates = file.Strings(root, "malesTemplates", "");
        next.femalesTemplates = file.Strings(root, "femalesTemplates", "");
        const json& people = file.Array(root, "npcs", "");
        // The count is exact: 49 or 51 townspeople fail just as an empty list does.
        if (people.size() != kNNPCs) {
            file.Fail("npcs", "must hold exactly " + std::to_string(kNNPCs) + " townspeople, has " +
                                  std::to_string(people.size()));
        }
        std::set<std::string> seen;
        for (std::size_t i = 0; i < people.size(); ++i) {
            const std::string name =
                file.String(people[i], "name", ContentReader::Entry("npcs", i));
            const std::string entry = ContentReader::Entry("npcs", i, name);
            // Only names must differ; two townspeople may share a model.
            if (!seen.insert(name).second) {
                file.Fail(entry, "the name is used twice");
            }
            next.NPCsNames.push_back(name);
            next.NPCsPrefabs.push_back(file.String(people[i], "model", entry));
        }
    }
    if (models) {
        CheckModels(next, *models);
    }
    // The pointer is moved from here, so the model check has to come before this line.
    next.characterModels = std::move(models);
    {
        const ContentReader file(contentDir, "houses.json");
        next.playerInitialHouse_ = LayoutText(file, "playerInitialHouse");
        next.npcHouse1_ = LayoutText(file, "npcHouse1");
        next.npcHouse2_ = LayoutText(file, "npcHouse2");
        next.npcHouse3_ = LayoutText(file, "npcHouse3");
    }

    // 1. food articles
    const FoodArticlePool& food = next.foodArticlePool;
    for (std::size_t i = 0; i < food.names.size(); ++i) {
        auto article = std::make_shared<FoodArticle>();
        // The id is the article's position in food.json, starting at 0, so reordering that file
        // changes the ids.
        article->id = static_cast<std::int32_t>(i);
        article->name = food.names[i];
        article->price = food.prices[i];
        article->thumbnail = food.thumbnails[i];
        article->consumable = food.consumable[i];
        article->efficacity = food.efficacity[i];
        next.foodArticles.push_back(std::move(article));
    }
    // 2. cars
    for (std::size_t i = 0; i < next.carPool.prefabs.size(); ++i) {
        // Each car gets an object of its own, so two entries with equal values still have
        // different positions for IndexOf.
        auto car = std::make_shared<Car>();
        car->price = next.carPool.prices[i];
        car->thumbnail = next.carPool.thumbnails[i];
        car->prefab = next.carPool.prefabs[i];
        next.cars.push_back(std::move(car));
    }
    // 3. recipes, and the shop ranges checked now rather than at the first visit
    try {
        // From here to the last shop the results of the Get calls are discarded: they run only so
        // that a name that can't be resolved shows up now.
        next.recipes = GenerateRecipes(next.foodArticles);
        next.GetArticlesOfSimpleFood();
        next.GetArticlesOfProductValue();
        next.GetArticlesOfEnjoy();
        next.GetArticlesOfBurgerEmpire();
        next.GetArticlesOfInRice();
        next.GetArticlesOfOpenSalad();
    } catch (const std::out_of_range& e) {
        // An out_of_range from the recipes or the shops is reported as a fault of food.json, since
        // the names they ask for are fixed in code.
        throw ContentError("content/food.json", "articles", e.what());
    }
    // 4. townspeople
    for (std::size_t i = 0; i < next.NPCsPrefabs.size(); ++i) {
        auto npc = std::make_shared<NPC>();
        npc->name = next.NPCsNames[i];
        npc->prefab = next.NPCsPrefabs[i];
        npc->gender = Gender::Male;  // no rule reads it
        next.NPCs.push_back(std::move(npc));
    }
    // 5.-7.
    next.romanceObjectives = GenerateRomanceObjectives();
    next.jobs = GenerateJobs();
    // These are new objects on each call, so goals attained under an earlier catalogue do not
    // count as attained for these: IsAttained compares addresses.
    next.gameObjectives = GenerateGameObjectives();

    *this = std::move(next);
}

// The result follows the order of the names, one article for each. A failed lookup throws out of
// the whole call, so no shorter list is returned.
std::vector<std::shared_ptr<const FoodArticle>> GameParamsContainer::ArticlesNamed(
    const std::vector<const char*>& names) const {
    std::vector<std::shared_ptr<const FoodArticle>> result;
    result.reserve(names.size());
    for (const char* name : names) {
        result.push_back(GeneralUtils::GetFoodArticleOfName(foodArticles, name));
    }
    return result;
}

// The names are lookup keys into food.json. Renaming an article there, "Spagetthi" included, means
// changing it in every list here that uses it.
std::vector<std::shared_ptr<const FoodArticle>> GameParamsContainer::GetArticlesOfSimpleFood()
    const {
    return ArticlesNamed({"Onion", "Burger Buns", "Burger Meat", "Egg", "Tomato", "Couscous",
                          "Chicken", "Bay leaves", "Spagetthi", "Ground beef", "Carrots", "Peas",
                          "Broccoli", "Cranberries"});
}

// Holds all of the simple food range except "Onion" and "Burger Buns", but as a separate list, so
// a change to one does not reach the other.
std::vector<std::shared_ptr<const FoodArticle>> GameParamsContainer::GetArticlesOfProductValue()
    const {
    return ArticlesNamed({"Cheese",  "Garlic",     "Butter",      "Rice",        "Couscous",
                          "Chicken", "Bay leaves", "Spagetthi",   "Ground beef", "Carrots",
                          "Peas",    "Broccoli",   "Cranberries", "Tuna",        "Celery",
                          "Lemon",   "Salmon",     "Cucumber",    "Burger Meat", "Egg",
                          "Tomato"});
}

std::vector<std::shared_ptr<const FoodArticle>> GameParamsContainer::GetArticlesOfEnjoy() const {
    return ArticlesNamed({"Onion", "Burger Buns", "Tomato", "Lettuce Leaves", "Cheese", "Garlic",
                          "Butter", "Bay leaves", "Spagetthi", "Ground beef", "Carrots", "Peas",
                          "Broccoli", "Lemon", "Salmon", "Cucumber"});
}

// A shop's names must exist in food.json even if nobody visits it, as Initialize resolves all six
// ranges.
std::vector<std::shared_ptr<const FoodArticle>> GameParamsContainer::GetArticlesOfBurgerEmpire()
    const {
    return ArticlesNamed(
        {"Hamburger", "Classic Burger", "Cheese Burger", "Double Burger", "Grandfather Burger"});
}

std::vector<std::shared_ptr<const FoodArticle>> GameParamsContainer::GetArticlesOfInRice() const {
    return ArticlesNamed(
        {"Garlic Butter Rice", "Perfect Couscous", "Spagetthi bolognese", "Fried Rice"});
}

std::vector<std::shared_ptr<const FoodArticle>> GameParamsContainer::GetArticlesOfOpenSalad()
    const {
    return ArticlesNamed(
        {"Broccoli Salad", "Tuna Salad", "Salmon Salad", "Chicken Salad", "Peas Salad"});
}

namespace {
// Compares addresses, not contents: a copy of the second car gives -1, while the table's own
// object gives 1. Objects kept from before a new Initialize give -1 as well.
template <class T>
int IndexIn(const std::vector<std::shared_ptr<const T>>& table, const T* object) {
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].get() == object) {
            return static_cast<int>(i);
        }
    }
    return -1;
}
}  // namespace

// The overloads differ only in the table searched, which the pointer's type selects.
int GameParamsContainer::IndexOf(const NPC* npc) const {
    return IndexIn(NPCs, npc);
}
int GameParamsContainer::IndexOf(const Job* job) const {
    return IndexIn(jobs, job);
}
int GameParamsContainer::IndexOf(const GameObjective* goal) const {
    return IndexIn(gameObjectives, goal);
}
int GameParamsContainer::IndexOf(const RomanceObjective* objective) const {
    return IndexIn(romanceObjectives, objective);
}
// The starting car gives 1, the same number that NewGameValues writes. A null pointer gives -1, as
// every entry of this table is a real object.
int GameParamsContainer::IndexOf(const Car* car) const {
    return IndexIn(cars, car);
}

}  // namespace Korvani::General
