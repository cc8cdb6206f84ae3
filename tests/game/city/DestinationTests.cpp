// What the town's destinations offer on arrival: the shops and their articles, buying and its
// two refusals, the venues, the car shop, home, the townspeople's houses and the clothing store.
#include <gtest/gtest.h>

#include "City/CityMgr.h"
#include "General/GameObjective.h"
#include "General/Relation.h"
#include "UI/ContainerFill.h"
#include "UI/RestaurantStyleWindow.h"
#include "UI/UIPictures.h"
#include "engine/SilentSound.h"
#include "engine/ui/Image.h"
#include "game/city/CitySceneFixture.h"

namespace {

namespace G = Korvani::General;
using G::GameData;
using G::SceneParams;

// The same text is expected from the shops, the venues and the car shop, and it is compared as a
// whole, so a change of wording has to be made here too.
const char* const kNotEnoughMoney = "You don't have enough money";

// Adds shorthands for reading the catalogue, the front window and the goals. The game state they
// touch is static, so each test sets the money, goals or inventory it depends on before it acts.
class DestinationTest : public CityTest::CitySceneFixture {
  protected:
    const G::GameParamsContainer& Catalogue() { return *G::GameParams::gameParams; }
    // Looks only at the front window. The result is null both when no window is open and when the
    // front one is of another kind, such as a message or a building's own window, so a null does
    // not mean that no shop is open underneath.
    Korvani::UI::RestaurantStyleWindow* TopShop() {
        auto windows = ui_.Windows();
        return windows.empty() ? nullptr
                               : windows.front()
                                     ->gameObject()
                                     .GetComponent<Korvani::UI::RestaurantStyleWindow>();
    }
    bool Attained(int goal) { return Catalogue().gameObjectives.at(goal)->IsAttained(); }
    // Replaces what was held with count references to one and the same article. It writes the list
    // directly, past any capacity check, which is how a case can start with 31 articles when 30 is
    // the limit.
    void FillInventory(std::size_t count) {
        GameData::inventory.articles.assign(count, Catalogue().foodArticles.at(0));
    }
};

// --- shops ----------------------------------------------------------------------------------

TEST_F(DestinationTest, EachShopListsItsOwnArticlesWithNothingChosen) {
    const auto& c = Catalogue();
    // The building is the key passed to ArriveAt and the title is what the window shows; they
    // often differ by a space, so one can't stand in for the other.
    const struct {
        const char* building;
        const char* title;
        std::vector<std::shared_ptr<const G::FoodArticle>> articles;
    } shops[] = {
        {"SimpleFood", "Simple Food", c.GetArticlesOfSimpleFood()},
        {"ProductValue", "Product Value", c.GetArticlesOfProductValue()},
        {"Enjoy", "Enjoy", c.GetArticlesOfEnjoy()},
        {"BurgerEmpire", "Burger Empire", c.GetArticlesOfBurgerEmpire()},
        {"InRice", "In Rice", c.GetArticlesOfInRice()},
        {"OpenSalad", "OpenSalad", c.GetArticlesOfOpenSalad()},
    };
    for (const auto& shop : shops) {
        ArriveAt(shop.building);
        Korvani::UI::RestaurantStyleWindow* window = TopShop();
        ASSERT_NE(window, nullptr) << shop.building << ": the shop opens at once";
        EXPECT_EQ(window->title->text, shop.title);
        EXPECT_EQ(window->imagePres->picture, Korvani::UI::UIPictures::kTransparent);
        EXPECT_EQ(window->textPres->text, "");
        EXPECT_EQ(window->itemPrice->text, "");
        EXPECT_FALSE(window->buyButton->gameObject().ActiveSelf());
        const auto entries = Korvani::UI::ContainerFill::Entries(*window->container);
        ASSERT_EQ(entries.size(), shop.articles.size()) << shop.building;
        for (std::size_t i = 0; i < entries.size(); ++i) {
            // An entry's first child carries the thumbnail and its second the price label; the
            // order of entries must follow the order of the catalogue's list.
            EXPECT_EQ(entries[i]->Child(0).GetComponent<Engine::Image>()->picture,
                      shop.articles[i]->thumbnail);
            EXPECT_EQ(entries[i]->Child(1).GetComponent<Engine::Label>()->text,
                      "$" + std::to_string(shop.articles[i]->price));
        }
        // Choosing an entry presents it and binds the buy button to it alone.
        entries.back()->GetComponent<Engine::Button>()->Click();
        // The last entry was clicked just before, so the name, picture and purchase checked below
        // must all have moved over to the first one.
        entries.front()->GetComponent<Engine::Button>()->Click();
        EXPECT_EQ(window->textPres->text, shop.articles.front()->name);
        EXPECT_EQ(window->imagePres->picture, shop.articles.front()->thumbnail);
        EXPECT_TRUE(window->buyButton->gameObject().ActiveSelf());
        // Plenty of money and an empty inventory keep both refusals out of the way of the
        // purchase.
        GameData::money = 1000;
        GameData::inventory.articles.clear();
        window->buyButton->Click();
        // Had the binding from the earlier choice survived, a single click on Buy would have added
        // two articles.
        ASSERT_EQ(GameData::inventory.articles.size(), 1u);
        EXPECT_EQ(GameData::inventory.articles[0], shop.articles.front());
    }
}

TEST_F(DestinationTest, BuyingTakesThePriceUnlessMoneyIsShortOrTheInventoryFull) {
    // A null refusal means that the purchase goes through. The cases sit on both sides of each
    // limit: at a price of 24, 24 dollars leave 0 and 23 are refused; at a capacity of 30, 29 held
    // become 30 and 30 held are refused. The last case breaks both rules, which fixes the order of
    // the checks.
    const struct {
        const char* what;
        int money;
        std::size_t held;
        const char* refusal;
    } cases[] = {
        {"enough money", 100, 0, nullptr},
        {"exactly the price", 24, 0, nullptr},
        {"a dollar short", 23, 0, kNotEnoughMoney},
        {"in debt", -50, 0, kNotEnoughMoney},
        {"the last free place", 100, 29, nullptr},
        {"full", 100, 30, "The inventory is full"},
        {"over its capacity", 100, 31, "The inventory is full"},
        {"short and full: the money is told first", 10, 30, kNotEnoughMoney},
    };
    // The cases with 29, 30 and 31 articles only mean what they say at this capacity, so a changed
    // catalogue stops the test here rather than in a confusing case.
    ASSERT_EQ(Catalogue().containerSize, 30);
    for (const auto& c : cases) {
        ArriveAt("BurgerEmpire");
        // Money and inventory are set after the shop has opened, so the purchase must go by their
        // values at the click and not by those on arrival.
        GameData::money = c.money;
        FillInventory(c.held);
        // The article is picked by its price label; the name checked after a successful purchase
        // confirms which one it was.
        ASSERT_TRUE(ui_.ClickLabelled("$24")) << c.what;
        ASSERT_TRUE(ui_.ClickLabelled("Buy")) << c.what;
        ui_.Frames();
        if (c.refusal == nullptr) {
            EXPECT_EQ(GameData::money, c.money - 24) << c.what;
            ASSERT_EQ(GameData::inventory.articles.size(), c.held + 1) << c.what;
            EXPECT_EQ(GameData::inventory.articles.back()->name, "Classic Burger");
            EXPECT_EQ(TopShop()->title->text, "Burger Empire") << "the shop stays open";
            continue;
        }
        EXPECT_EQ(TopText(), c.refusal) << c.what;
        EXPECT_EQ(GameData::money, c.money) << c.what;
        EXPECT_EQ(GameData::inventory.articles.size(), c.held) << c.what;
        // The refusal lies in front of the shop and has to be closed before TopShop can find the
        // shop again.
        ASSERT_TRUE(ui_.ClickLabelled("Ok"));
        ui_.Frames();
        ASSERT_NE(TopShop(), nullptr) << c.what << ": the shop is still open under it";
    }
}

// What the town sounds like: its ambient loop, the engine for as long as a drive lasts, and a
// purchase (a refusal takes no money and makes no sound of paying).
TEST_F(DestinationTest, TheTownIsHeardTheCarWhileItDrivesAndEachPurchase) {
    Load();
    // The cast to a reference throws if the runtime uses another sound implementation, so the test
    // can't go on without the recorded sounds.
    const auto& sound = dynamic_cast<const Engine::SilentSound&>(rt_.Sound());
    EXPECT_EQ(sound.Ambient(), Engine::Sounds::kAmbientCity);
    // The drive is started directly instead of through ArriveAt, because the engine's loop has to
    // be observed while the car is still under way.
    City().GoTo(Building("BurgerEmpire"));
    ui_.Frames();
    // Comparing the whole list also shows that the ambient sound is not counted among the loops
    // and that the engine is started just once.
    EXPECT_EQ(sound.Loops(), std::vector<std::string>{Engine::Sounds::kCar});
    while (City().IsDriving())
        ui_.Frames();
    EXPECT_TRUE(sound.Loops().empty());

    GameData::money = 100;
    ASSERT_TRUE(ui_.ClickLabelled("$24"));
    ASSERT_TRUE(ui_.ClickLabelled("Buy"));
    ui_.Frames();
    EXPECT_EQ(sound.PlayCount(Engine::Sounds::kPurchase), 1);
    GameData::money = 0;
    // The article chosen before is still selected, so Buy can be clicked again without another
    // choice. The count is cumulative: staying at 1 means that the refusal added nothing.
    ASSERT_TRUE(ui_.ClickLabelled("Buy"));
    ui_.Frames();
    EXPECT_EQ(sound.PlayCount(Engine::Sounds::kPurchase), 1);
}

TEST_F(DestinationTest, AJobAtTheShopPutsTheBuildingWindowBeforeTheShop) {
    GameData::currentJob = Catalogue().jobs.at(0);  // a cashier at Burger Empire
    // The job's place holds the title with its space, not the building key "BurgerEmpire". The
    // rest of the test relies on this match.
    ASSERT_EQ(GameData::currentJob->place, "Burger Empire");
    ArriveAt("BurgerEmpire");
    ASSERT_EQ(TopShop(), nullptr);
    EXPECT_EQ(TopText(), "Burger Empire");
    // The reference is taken before the click so that the window itself can be followed: it reads
    // as null once that window is gone.
    const Engine::ObjectRef buildingWindow = City().buildingInteractionWindow;
    ASSERT_TRUE(ui_.ClickLabelled("Buy food"));
    ui_.Frames();
    EXPECT_EQ(buildingWindow.Get(), nullptr);
    ASSERT_NE(TopShop(), nullptr);
    EXPECT_EQ(TopShop()->title->text, "Burger Empire");
    // Elsewhere the shop opens at once.
    ArriveAt("InRice");
    // The job is still set here, so it is the place of work that decides, not merely having a job.
    EXPECT_NE(TopShop(), nullptr);
}

// --- venues ---------------------------------------------------------------------------------

TEST_F(DestinationTest, EntertainmentAloneCostsFifteenAndTheCinemaIsAGoal) {
    // The price of 15 is taken first and a goal's reward added after: at the cinema 15 - 15 + 35 =
    // 35, at the bowling club 15 - 15 = 0. With 14 dollars nothing changes.
    const struct {
        const char* building;
        const char* title;
        int money;
        int moneyAfter;  // the cinema's goal pays $35
        bool entertained;
    } cases[] = {
        {"MoviesNow", "MoviesNow", 15, 35, true},     {"MoviesNow", "MoviesNow", 14, 14, false},
        {"BowlingClub", "Bowling Club", 15, 0, true}, {"Macroplay", "Macroplay", 40, 25, true},
        {"Macroplay", "Macroplay", 0, 0, false},
    };
    for (const auto& c : cases) {
        // Without this, the cinema's goal attained in the first case would still count in the
        // second, where the visit is refused.
        GameData::attainedGameObjectives.clear();
        // Starting at 20 keeps the two outcomes apart: 100 after a visit, still 20 after a
        // refusal.
        GameData::fundamentalLevels.entertainment = 20;
        GameData::money = c.money;
        ArriveAt(c.building);
        EXPECT_EQ(TopText(), c.title);
        ASSERT_TRUE(ui_.ClickLabelled("Entertainment alone ($15)"));
        ui_.Frames();
        EXPECT_EQ(GameData::money, c.moneyAfter) << c.building << " $" << c.money;
        EXPECT_EQ(Attained(13), c.entertained && std::string(c.building) == "MoviesNow");
        if (c.entertained) {
            EXPECT_FLOAT_EQ(GameData::fundamentalLevels.entertainment, 100);
            EXPECT_EQ(City().buildingInteractionWindow.Get(), nullptr);
        } else {
            EXPECT_EQ(TopText(), kNotEnoughMoney);
            EXPECT_FLOAT_EQ(GameData::fundamentalLevels.entertainment, 20);
            ASSERT_TRUE(ui_.ClickLabelled("Ok"));
            ui_.Frames();
            EXPECT_EQ(TopText(), c.title) << "the venue's window stays";
        }
    }
}

// --- the car shop ---------------------------------------------------------------------------

TEST_F(DestinationTest, ABoughtCarReplacesTheOldOneInTheStreet) {
    const auto& cars = Catalogue().cars;
    // The amounts imply prices of 1200 for car 0 and 900 for car 1: 1300 - 1200 + 200 = 300, and
    // 900 - 900 + 200 = 200. One dollar less than 900 is refused.
    const struct {
        int money;
        std::size_t car;
        int moneyAfter;  // the goal "Buy a new car" pays $200 the first time
        bool bought;
    } cases[] = {
        {1300, 0, 300, true},
        // Paid before the reward: $100 left and $300 after it, no money goal reached.
        {1000, 1, 300, true},
        {899, 1, 899, false},
        {900, 1, 200, true},  // the car owned already costs its price again
    };
    for (const auto& c : cases) {
        // The reward is paid only the first time, so the goal is reset to make it part of each
        // case's sum.
        GameData::attainedGameObjectives.clear();
        GameData::currentCar = cars.at(1);
        GameData::money = c.money;
        ArriveAt("AutoMachine");
        // Followed as an object, not by its model, because two of the cases buy the model already
        // owned and the car in the street must still be replaced.
        const Engine::ObjectRef oldCar = City().playerCar;
        ASSERT_NE(TopShop(), nullptr);
        EXPECT_EQ(TopShop()->title->text, "Auto Machine");
        const auto entries = Korvani::UI::ContainerFill::Entries(*TopShop()->container);
        ASSERT_EQ(entries.size(), cars.size());
        entries[c.car]->GetComponent<Engine::Button>()->Click();
        EXPECT_EQ(TopShop()->textPres->text, "");
        EXPECT_EQ(TopShop()->itemPrice->text, "$" + std::to_string(cars[c.car]->price));
        TopShop()->buyButton->Click();
        ui_.Frames();
        EXPECT_EQ(GameData::money, c.moneyAfter) << "$" << c.money << " for car " << c.car;
        EXPECT_EQ(Attained(3), c.bought);
        // The final money can't show the order of payment. Were the reward added first, the second
        // case would pass through 1200 instead of 100 and still end at 300.
        EXPECT_FALSE(Attained(9));
        if (!c.bought) {
            EXPECT_EQ(TopText(), kNotEnoughMoney);
            EXPECT_EQ(City().playerCar.Get(), oldCar.Get());
            continue;
        }
        EXPECT_EQ(GameData::currentCar, cars[c.car]);
        EXPECT_EQ(oldCar.Get(), nullptr);
        ASSERT_NE(City().playerCar.Get(), nullptr);
        EXPECT_FALSE(City().playerCar->ActiveSelf()) << "hidden while on foot";
        EXPECT_EQ(TopText(), "Objective achieved : Buy a new car. Reward : $200");
        // The next drive is in the new car.
        ui_.Click(*ui_.Windows().front()->CloseButton());
        // The list is read anew because the first click closed the objective's message, which
        // leaves the window beneath it in front.
        ui_.Click(*ui_.Windows().front()->CloseButton());
        City().GoTo(Building("Enjoy"));
        EXPECT_TRUE(City().playerCar->ActiveSelf());
    }
}

// --- houses and the clothing store ----------------------------------------------------------

TEST_F(DestinationTest, HomeIsEnteredFromItsWindow) {
    // Both values are set to the opposite of what is expected, so the checks at the end prove that
    // entering wrote them. An idHouse of -1 stands for the player's own home, other values for a
    // townsperson's index.
    SceneParams::house.idHouse = 4;
    SceneParams::allScenes.sleptOrWorkedOrDied = true;
    ArriveAt("playerHouse");
    EXPECT_EQ(TopText(), "Home");
    ASSERT_TRUE(ui_.ClickLabelled("Enter"));
    ui_.Frames();
    EXPECT_EQ(rt_.scenes.ActiveName(), "House");
    EXPECT_EQ(SceneParams::house.idHouse, -1);
    EXPECT_FALSE(SceneParams::allScenes.sleptOrWorkedOrDied);
}

TEST_F(DestinationTest, AFriendsHouseOpensOnlyToAFriendOfAtLeastOneStar) {
    const auto& npcs = Catalogue().NPCs;
    // Having no relation at all is a separate case from a relation with 0 stars: in the first the
    // list is empty and there is nothing to read stars from. The stars column is unused there.
    const struct {
        const char* what;
        bool related;
        int stars;
        bool enters;
    } cases[] = {
        {"no relation", false, 0, false}, {"0 stars", true, 0, false},
        {"-2 stars", true, -2, false},    {"1 star", true, 1, true},
        {"5 stars", true, 5, true},
    };
    for (const auto& c : cases) {
        GameData::relations.clear();
        GameData::attainedGameObjectives.clear();
        if (c.related) {
            // The number in "NPCHouse 12" is the index into the catalogue's people, so the
            // relation has to be with that same entry.
            auto relation = std::make_shared<G::Relation>(npcs[12]);
            relation->nStars = c.stars;
            GameData::relations.push_back(relation);
        }
        // A successful case leaves 12 here, so it is reset to show that the next entry writes it
        // again.
        SceneParams::house.idHouse = -1;
        ArriveAt("NPCHouse 12");
        EXPECT_EQ(TopText(), npcs[12]->name + " 's house");
        ASSERT_TRUE(ui_.ClickLabelled("Enter"));
        ui_.Frames();
        if (!c.enters) {
            EXPECT_EQ(TopText(),
                      "You must be a friend with at least 1 star with this person to be able to "
                      "enter his/her house")
                << c.what;
            EXPECT_EQ(rt_.scenes.ActiveName(), "City");
            EXPECT_FALSE(Attained(6));
            ASSERT_TRUE(ui_.ClickLabelled("Ok"));
            ui_.Frames();
            EXPECT_EQ(TopText(), npcs[12]->name + " 's house") << "the house's window stays";
            continue;
        }
        // The case with 1 star ends in this scene, and the one with 5 stars calls ArriveAt from
        // there.
        EXPECT_EQ(rt_.scenes.ActiveName(), "House") << c.what;
        EXPECT_EQ(SceneParams::house.idHouse, 12);
        EXPECT_FALSE(SceneParams::allScenes.sleptOrWorkedOrDied);
        EXPECT_TRUE(Attained(6));
    }
}

TEST_F(DestinationTest, TheClothingStoreOpensCharacterCreationInItsPaidMode) {
    // Running both genders shows that the value is carried over from the game data and is not just
    // a default.
    for (const G::Gender gender : {G::Gender::Male, G::Gender::Female}) {
        GameData::characterCust.gender = gender;
        SceneParams::characterCust = {};
        ArriveAt("ClothesNation");
        EXPECT_EQ(TopText(), "Clothes Nation");
        // The store's window is open at this point, yet it is not the one the city keeps for its
        // buildings.
        EXPECT_EQ(City().buildingInteractionWindow.Get(), nullptr);
        ASSERT_TRUE(ui_.ClickLabelled("Enter"));
        ui_.Frames();
        EXPECT_EQ(rt_.scenes.ActiveName(), "CharacterCust");
        EXPECT_EQ(SceneParams::characterCust.gender, gender);
        EXPECT_TRUE(SceneParams::characterCust.clothingStore);
        // The game data is static and outlives the test, so the gender is put back for whatever
        // runs next.
        GameData::characterCust.gender = G::Gender::Male;
    }
}

}  // namespace
