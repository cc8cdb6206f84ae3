// The content catalogue and its loader.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>

#include "GameTestSupport.h"
#include "General/ContentError.h"
#include "General/ContentPaths.h"
#include "General/FriendsWorkObjectve.h"
#include "General/RomanceWorkObjective.h"

namespace {

namespace G = Korvani::General;
namespace fs = std::filesystem;
using KorvaniTest::Publish;

// Position and id must agree so that an id can serve as an index into foodArticles. The lower
// bound of 38 lets the content add articles at the end without touching this test.
TEST(Catalogue, ArticleIdsAreTheirPositions) {
    const auto& c = Publish();
    ASSERT_GE(c.foodArticles.size(), 38u);
    for (std::size_t i = 0; i < c.foodArticles.size(); ++i) {
        EXPECT_EQ(c.foodArticles[i]->id, static_cast<int>(i));
    }
}

TEST(Catalogue, HoldsThe38NamesSpelledAsThePartSpellsThem) {
    // Publish() is called for its effect alone: the lookup below takes no container, so a
    // catalogue has to be in place first.
    Publish();
    for (const char* name : {"Onion",
                             "Burger Buns",
                             "Burger Meat",
                             "Egg",
                             "Tomato",
                             "Lettuce Leaves",
                             "Cheese",
                             "Garlic",
                             "Butter",
                             "Rice",
                             "Couscous",
                             "Chicken",
                             "Bay leaves",
                             "Spagetthi",
                             "Ground beef",
                             "Carrots",
                             "Peas",
                             "Broccoli",
                             "Cranberries",
                             "Tuna",
                             "Celery",
                             "Lemon",
                             "Salmon",
                             "Cucumber",
                             "Hamburger",
                             "Classic Burger",
                             "Cheese Burger",
                             "Double Burger",
                             "Grandfather Burger",
                             "Garlic Butter Rice",
                             "Perfect Couscous",
                             "Spagetthi bolognese",
                             "Fried Rice",
                             "Broccoli Salad",
                             "Tuna Salad",
                             "Salmon Salad",
                             "Chicken Salad",
                             "Peas Salad"}) {
        EXPECT_EQ(G::GeneralUtils::GetFoodArticleOfName(name)->name, name);
    }
    // The usual spelling must miss. The name is a key matched exactly, so correcting it in one
    // place would break whatever looks it up as "Spagetthi".
    EXPECT_THROW(G::GeneralUtils::GetFoodArticleOfName("Spaghetti"), std::out_of_range);
    EXPECT_THROW(G::GeneralUtils::GetFoodArticleOfName("onion"),
                 std::out_of_range);  // case-sensitive
}

// Recipes are checked by position, so reordering them in the content fails here even when their
// data is unchanged.
TEST(Catalogue, RecipesMatchTheTable) {
    const auto& c = Publish();
    ASSERT_EQ(c.recipes.size(), 14u);
    EXPECT_EQ(c.recipes[0].meal->name, "Hamburger");
    EXPECT_EQ(c.recipes[7].meal->name, "Spagetthi bolognese");
    EXPECT_EQ(c.recipes[7].ingredients[4]->name, "Spagetthi");
    EXPECT_EQ(c.recipes[8].ingredientsQuantities, (std::vector<int>{1, 2, 4, 2, 2}));
    for (const auto& r : c.recipes) {
        // The two lists are paired by index: ingredientsQuantities[i] belongs to ingredients[i].
        // FairEconomy reads both with one index and relies on equal lengths.
        EXPECT_EQ(r.ingredients.size(), r.ingredientsQuantities.size());
    }
    // the three richest burgers: same seven ingredients, other quantities
    for (int i : {3, 4}) {
        // The elements are pointers, so equality means the same article objects in the same order,
        // not merely articles with equal names.
        ASSERT_EQ(c.recipes[i].ingredients, c.recipes[2].ingredients);
    }
    EXPECT_EQ(c.recipes[2].ingredients.size(), 7u);
    EXPECT_NE(c.recipes[3].ingredientsQuantities, c.recipes[4].ingredientsQuantities);
    EXPECT_NE(c.recipes[2].ingredientsQuantities, c.recipes[3].ingredientsQuantities);
}

// The first loop checks each recipe and collects its meal; the second treats every article outside
// that set as raw food, so the order of the loops matters.
TEST(Catalogue, FairEconomy) {
    const auto& c = Publish();
    // Membership goes by address. This works because a recipe's meal is the same object that
    // foodArticles holds; a copy would be taken for raw food and fail the upper price bound of 12,
    // since meals start at 15.
    std::set<const G::FoodArticle*> meals;
    for (const auto& r : c.recipes) {
        meals.insert(r.meal.get());
        int cost = 0;
        for (std::size_t i = 0; i < r.ingredients.size(); ++i) {
            // Each ingredient counts as often as the recipe needs it: an Onion at price 2 with
            // quantity 2 adds 4 to the cost.
            cost += r.ingredients[i]->price * r.ingredientsQuantities[i];
            // Compared one ingredient at a time, not as a sum: no single ingredient may do as much
            // as the finished meal.
            EXPECT_LT(r.ingredients[i]->efficacity, r.meal->efficacity);
        }
        // cooking saves a little against the restaurant
        EXPECT_LT(cost, r.meal->price) << r.meal->name;
        EXPECT_TRUE(r.meal->consumable) << r.meal->name;
        EXPECT_GE(r.meal->price, 15);
        EXPECT_LE(r.meal->price, 45);
    }
    for (const auto& a : c.foodArticles) {
        if (meals.count(a.get())) {
            continue;
        }
        // The raw band of 2 to 12 and the meal band of 15 to 45 do not overlap, so price alone
        // separates the two groups.
        EXPECT_GE(a->price, 2) << a->name;
        EXPECT_LE(a->price, 12) << a->name;
        // raw food is never a better deal than a meal
        EXPECT_LE(a->efficacity, a->price) << a->name;
    }
}

TEST(Catalogue, ShopRanges) {
    const auto& c = Publish();
    EXPECT_EQ(c.GetArticlesOfSimpleFood().size(), 14u);
    EXPECT_EQ(c.GetArticlesOfProductValue().size(), 21u);
    EXPECT_EQ(c.GetArticlesOfEnjoy().size(), 16u);
    EXPECT_EQ(c.GetArticlesOfBurgerEmpire().size(), 5u);
    EXPECT_EQ(c.GetArticlesOfInRice().size(), 4u);
    EXPECT_EQ(c.GetArticlesOfOpenSalad().size(), 5u);
    // Positions inside a range are fixed as well as its size, so a shop's range is an ordered
    // list.
    EXPECT_EQ(c.GetArticlesOfProductValue()[0]->name, "Cheese");
    EXPECT_EQ(c.GetArticlesOfEnjoy()[3]->name, "Lettuce Leaves");
    const auto sells = [](const std::vector<std::shared_ptr<const G::FoodArticle>>& range,
                          const std::string& name) {
        for (const auto& a : range) {
            if (a->name == name) {
                return true;
            }
        }
        return false;
    };
    // Each range is fetched once and kept here, so the onlyAt calls below all search the same six
    // lists.
    const std::map<std::string, std::vector<std::shared_ptr<const G::FoodArticle>>> shops = {
        {"SimpleFood", c.GetArticlesOfSimpleFood()},
        {"ProductValue", c.GetArticlesOfProductValue()},
        {"Enjoy", c.GetArticlesOfEnjoy()},
        {"BurgerEmpire", c.GetArticlesOfBurgerEmpire()},
        {"InRice", c.GetArticlesOfInRice()},
        {"OpenSalad", c.GetArticlesOfOpenSalad()}};
    // Each call checks both directions: the named shop must sell the article and the other five
    // must not. For "Rice", sells() has to be true at ProductValue and false everywhere else.
    const auto onlyAt = [&](const std::string& name, const std::string& shop) {
        for (const auto& [s, range] : shops) {
            EXPECT_EQ(sells(range, name), s == shop) << name << " at " << s;
        }
    };
    onlyAt("Lettuce Leaves", "Enjoy");
    onlyAt("Rice", "ProductValue");
    onlyAt("Tuna", "ProductValue");
    onlyAt("Celery", "ProductValue");
    // Both temporary vectors live until the comparison is done, so their buffers cannot share an
    // address by reuse. Equal pointers would mean that callers share one array and could disturb
    // each other.
    EXPECT_NE(c.GetArticlesOfSimpleFood().data(),
              c.GetArticlesOfSimpleFood().data());  // a new array each call
}

TEST(Catalogue, FiftyTownspeopleInOrder) {
    const auto& c = Publish();
    const char* names[] = {"Liam",      "Noah",     "Oliver",    "Elijah",    "James",   "William",
                           "Benjamin",  "Lucas",    "Henry",     "Theodore",  "Jack",    "Levi",
                           "Alexander", "Jackson",  "Mateo",     "Daniel",    "Michael", "Mason",
                           "Sebastian", "Ethan",    "Logan",     "Owen",      "Samuel",  "Jacob",
                           "Asher",     "Olivia",   "Emma",      "Charlotte", "Amelia",  "Ava",
                           "Sophia",    "Isabella", "Mia",       "Evelyn",    "Harper",  "Luna",
                           "Camila",    "Gianna",   "Elizabeth", "Eleanor",   "Ella",    "Abigail",
                           "Sofia",     "Avery",    "Scarlett",  "Emily",     "Aria",    "Penelope",
                           "Chloe",     "Layla"};
    // Fatal on purpose: the loop indexes NPCs up to 49 and must not run on a shorter list.
    ASSERT_EQ(c.NPCs.size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(c.NPCs[i]->name, names[i]);
        EXPECT_EQ(c.NPCs[i]->gender, G::Gender::Male);
        EXPECT_FALSE(c.NPCs[i]->prefab.empty());
        // IndexOf is the inverse of indexing: it takes the object's address and gives back its
        // position in NPCs.
        EXPECT_EQ(c.IndexOf(c.NPCs[i].get()), static_cast<int>(i));
    }
}

TEST(Catalogue, JobsAndTheirShiftLengths) {
    const auto& c = Publish();
    ASSERT_EQ(c.jobs.size(), 7u);
    // The three arrays run parallel to c.jobs. Job 3, for example, must have length 600, salary
    // 300 and the place "Enjoy".
    const int lengths[] = {480, 480, 420, 600, 480, 660, 480};
    const int salaries[] = {90, 150, 200, 300, 400, 600, 800};
    const char* places[] = {"Burger Empire", "In Rice",   "Product Value", "Enjoy",
                            "Bowling Club",  "MoviesNow", "Macroplay"};
    for (std::size_t i = 0; i < 7; ++i) {
        const auto& job = *c.jobs[i];
        EXPECT_EQ(G::GeneralUtils::GetDateDiff(job.timeBeginning, job.timeEnd), lengths[i])
            << job.title;
        EXPECT_EQ(job.salary, salaries[i]);
        EXPECT_EQ(job.place, places[i]);
        // Jobs 0 to 3 ask for friends only; jobs 4 to 6 add a romance condition, hence two entries
        // from index 4 on.
        EXPECT_EQ(job.conditions.size(), i >= 4 ? 2u : 1u);
        // The pointer form of dynamic_cast gives null for another type, so this checks the
        // concrete class. The friends condition has to come first and the romance condition
        // second.
        EXPECT_NE(dynamic_cast<const G::FriendsWorkObjectve*>(job.conditions[0].get()), nullptr);
        if (i >= 4) {
            EXPECT_NE(dynamic_cast<const G::RomanceWorkObjective*>(job.conditions[1].get()),
                      nullptr);
        }
    }
    // The wording carries the condition's numbers, so this also shows that job 2 was loaded with 5
    // friends and 2 stars.
    EXPECT_EQ(c.jobs[2]->conditions[0]->getText(),
              "Have at least 5 friend(s) of at least 2 star(s)");
    EXPECT_EQ(c.jobs[6]->title, "CEO");
    // The trailing space is part of the expected text; trimming it in getText() fails here.
    EXPECT_EQ(c.jobs[4]->conditions[1]->getText(), "Have a boyfriend/girlfriend ");
}

TEST(Catalogue, CarsAndEditorValues) {
    const auto& c = Publish();
    // The loader itself is content with two cars (see OneCarOnly); the game's own content is held
    // to three.
    ASSERT_GE(c.cars.size(), 3u);
    // Together with the next line this is the range of 1 to 30 that the loader enforces, as
    // ContainerTooLarge shows.
    EXPECT_LE(c.containerSize, 30);
    EXPECT_GT(c.containerSize, 0);
    EXPECT_GT(c.improvementPrice, 0);
    EXPECT_GT(c.changingFloorPrice, 0);
    EXPECT_FALSE(c.malesTemplates.empty());
    EXPECT_FALSE(c.femalesTemplates.empty());
    for (const auto& car : c.cars) {
        EXPECT_GT(car->price, 0);
        EXPECT_FALSE(car->prefab.empty());
        EXPECT_FALSE(car->thumbnail.empty());
    }
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins with"
    // and anything else is npos.
    EXPECT_EQ(c.GetPlayerInitialHouse().rfind("1;13;0;0;1;0;80_-13,-8_270_no details;", 0), 0u);
    EXPECT_EQ(c.GetNPCHouse2().rfind("2;13;0;0;1;0;0;2;0;3;91_", 0), 0u);
    EXPECT_EQ(c.GetNPCHouse3()[0], '3');
    // The expected ending is 22 characters long, which is where the 22 comes from; change both
    // together.
    EXPECT_EQ(c.GetNPCHouse1().substr(c.GetNPCHouse1().size() - 22), "52_-19,4_90_no details");
}

TEST(Catalogue, EveryInitializeBuildsNewObjects) {
    // A local container is used so that the shared catalogue other tests point into is not rebuilt
    // under them.
    G::GameParamsContainer a;
    a.Initialize(*KorvaniTest::Content());
    // Holding this pointer also keeps the old address occupied. Were the object freed, a new NPC
    // might land on the same address and the comparison below would mean nothing.
    const auto oldNPC = a.NPCs[3];
    a.Initialize(*KorvaniTest::Content());
    EXPECT_NE(a.NPCs[3].get(), oldNPC.get());
    // The search goes by identity, not by name: an NPC from before the second Initialize is
    // unknown to the container, although an equal "Elijah" sits at index 3.
    EXPECT_EQ(a.IndexOf(oldNPC.get()), -1);
    EXPECT_EQ(oldNPC->name, "Elijah");  // the old one is still alive for whoever holds it
}

// --- the loader reports file, entry and fault ---

class BrokenContent : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and a random number keep the folders of parallel test runs apart.
        dir_ = fs::temp_directory_path() / ("korvani-content-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(std::random_device{}()));
        fs::create_directories(dir_);
        for (const char* f : {"food.json", "cars.json", "catalogue.json", "houses.json"}) {
            fs::copy_file(fs::path(G::ContentDir()) / f, dir_ / f);
        }
    }
    void TearDown() override { fs::remove_all(dir_); }
    // Changes only the first occurrence of `from`, so the order of entries in the file decides
    // which one is hit. A missing text is a fatal failure, but it leaves only this helper; the
    // calling test goes on with the file unchanged.
    void Replace(const std::string& file, const std::string& from, const std::string& to) {
        std::ifstream in(dir_ / file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const auto at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
        // The temporary stream is closed at the end of the statement, so the whole text is on disk
        // before Failure() loads it.
        std::ofstream(dir_ / file) << text;
    }
    // Loads the damaged folder and returns the loader's message. When nothing is thrown it returns
    // "no error", which contains none of the expected fragments, so the calling test fails.
    // Exceptions other than ContentError pass through.
    std::string Failure() {
        G::GameParamsContainer c;
        c.Initialize(
            *KorvaniTest::Content());  // a good one first: a failure must leave it as it was
        // Copies the pointers, not the people. The later comparison therefore also fails if the
        // loader replaced the list with equal new objects before it threw.
        const auto before = c.NPCs;
        try {
            c.Initialize(dir_.string());
        } catch (const G::ContentError& e) {
            EXPECT_EQ(c.NPCs, before);
            return e.what();
        }
        return "no error";
    }
    fs::path dir_;
};

TEST_F(BrokenContent, MissingFile) {
    fs::remove(dir_ / "cars.json");
    // The message says content/ although the files lie in a temporary folder, so its wording does
    // not depend on where the content was loaded from.
    EXPECT_NE(Failure().find("content/cars.json: cannot be opened"), std::string::npos);
}

TEST_F(BrokenContent, NotJson) {
    // Puts a comma right after the first brace, where JSON allows only a member name or the
    // closing brace.
    Replace("food.json", "{", "{,");
    EXPECT_NE(Failure().find("content/food.json: is not valid JSON"), std::string::npos);
}

TEST_F(BrokenContent, MisspelledRequiredArticle) {
    // The quotes are part of the search text, which keeps it from matching inside "Spagetthi
    // bolognese".
    Replace("food.json", "\"Spagetthi\"", "\"Spaghetti\"");
    EXPECT_NE(Failure().find("\"Spagetthi\""), std::string::npos);
}

TEST_F(BrokenContent, NegativePrice) {
    // The first article priced 2 is the Onion at index 0, which is why the message must name
    // articles[0]. Moving or repricing it in the content means adapting this test.
    Replace("food.json", "\"price\": 2,", "\"price\": -2,");
    const auto message = Failure();
    EXPECT_NE(message.find("content/food.json: articles[0] (\"Onion\").price: must be from 1"),
              std::string::npos)
        << message;
}

TEST_F(BrokenContent, WrongType) {
    // Zero is a number in JSON; the loader must refuse it rather than read it as false.
    Replace("food.json", "\"consumable\": false", "\"consumable\": 0");
    EXPECT_NE(Failure().find("consumable: must be true or false"), std::string::npos);
}

TEST_F(BrokenContent, ContainerTooLarge) {
    // One above the limit: the game's own value of 30 is the largest allowed.
    Replace("catalogue.json", "\"containerSize\": 30", "\"containerSize\": 31");
    EXPECT_NE(Failure().find("containerSize: must be from 1 to 30, got 31"), std::string::npos);
}

TEST_F(BrokenContent, FortyNineTownspeople) {
    Replace("catalogue.json", "{\n      \"name\": \"Layla\",\n      \"model\": \"npc_49\"\n    }",
            "");
    // With Layla, the last entry, gone, a comma would be left before the closing bracket. Without
    // this second edit the load would stop at invalid JSON and never reach the count.
    Replace("catalogue.json", "\"npc_48\"\n    },", "\"npc_48\"\n    }");
    EXPECT_NE(Failure().find("npcs: must hold exactly 50 townspeople, has 49"), std::string::npos);
}

TEST_F(BrokenContent, OneCarOnly) {
    // Opening the stream empties the file, so this one car replaces the whole list. ResetGameData
    // takes cars.at(1), which needs the minimum of two.
    std::ofstream(dir_ / "cars.json")
        << R"({"cars": [{"model": "a", "price": 5, "thumbnail": "t"}]})";
    EXPECT_NE(Failure().find("content/cars.json: cars: must hold at least 2 cars"),
              std::string::npos);
}

TEST_F(BrokenContent, HouseWithoutConfiguration) {
    Replace("houses.json", "\"npcHouse1\": \"1;", "\"npcHouse1\": \"x;");
    EXPECT_NE(
        Failure().find("content/houses.json: npcHouse1: must start with the house configuration"),
        std::string::npos);
}

}  // namespace
