// The kitchen of the player's house: moving food between the fridge and the inventory, cooking a
// recipe on the stove, and both kept in the layout across leaving the house.
#include <gtest/gtest.h>

#include "General/FridgeBehaviour.h"
#include "General/SaveFormatError.h"
#include "General/StoveBehaviour.h"
#include "UI/ContainerFill.h"
#include "UI/FridgePanel.h"
#include "UI/StovePanel.h"
#include "game/days/DaysFixture.h"

namespace {

namespace G = Korvani::General;
using G::FridgeBehaviour;
using G::GameData;
using G::StoveBehaviour;

constexpr int kFridge = 62;
constexpr int kStove = 58;
// Stored articles exactly as the starting layout holds them, with "empty" as their details.
// ReplaceInLayout() searches for the whole text, so a change of that layout must be repeated here.
constexpr const char* kEmptyStove = "58_12,-9_0_empty";
constexpr const char* kEmptyFridge = "62_0,-9_90_empty";

class KitchenTest : public DaysTest::DaysFixture {
  protected:
    // Returns the catalogue's own pointer, so comparing articles in the tests compares identity
    // and not names. An unknown name throws, which shows up a misspelt one at once.
    static std::shared_ptr<const G::FoodArticle> Food(const std::string& name) {
        for (const auto& article : Catalogue().foodArticles) {
            if (article->name == name)
                return article;
        }
        throw std::logic_error("no food " + name);
    }
    // Adds straight to the list without looking at the container size, so a test has to keep to
    // the limit itself.
    static void Hold(const std::string& name, int n) {
        for (int i = 0; i < n; ++i)
            GameData::inventory.articles.push_back(Food(name));
    }
    static int Held(const std::string& name) {
        return GameData::inventory.GetArticleQuantity(Food(name));
    }
    // Changes the first match only. It must come before Load(), because the house is built from
    // this text.
    static void ReplaceInLayout(const std::string& from, const std::string& to) {
        std::string& layout = GameData::playerHouse;
        const std::size_t at = layout.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        layout.replace(at, from.size(), to);
    }
    // Looked up anew at each call, so it also gives the right component after the house has been
    // left and built again.
    FridgeBehaviour& Fridge() {
        return *Article(kFridge)->gameObject->GetComponent<FridgeBehaviour>();
    }
    StoveBehaviour& Stove() { return *Article(kStove)->gameObject->GetComponent<StoveBehaviour>(); }
    Korvani::UI::FridgePanel& FridgePanel() { return *Manager().fridgePanel; }
    Korvani::UI::StovePanel& StovePanel() { return *Manager().stovePanel; }

    // Taps the article, chooses its use and waits until the player has walked there.
    void Open(int id, const char* title, const char* button) {
        Manager().ClickedOnHouseArticle(*Article(id)->gameObject);
        ASSERT_EQ(TopText(), title);
        Press(button);
        // Waits in steps of 0.1 for at most 200 rounds, 20 seconds in all, so a player who cannot
        // get there fails the check below instead of hanging the test.
        for (int i = 0; i < 200 && !Manager().actionOccuring; ++i)
            Run(0.1);
        ASSERT_TRUE(Manager().actionOccuring);
    }
    void OpenFridge() { Open(kFridge, "Fridge", "Open"); }
    void OpenStove() { Open(kStove, "Stove", "Use"); }
    // Slots count from zero and include the empty ones; an index past the container throws from
    // at().
    void PressSlot(const Engine::ObjectRef& container, int i) {
        ui_.Click(*Korvani::UI::ContainerFill::Entries(*container)
                       .at(static_cast<std::size_t>(i))
                       ->GetComponent<Engine::Button>());
        ui_.Frames();
    }
    std::string SlotPicture(const Engine::ObjectRef& container, int i) {
        return Korvani::UI::ContainerFill::Entries(*container)
            .at(static_cast<std::size_t>(i))
            ->Child(0)
            .GetComponent<Engine::Image>()
            ->picture;
    }
    // A missing widget counts as not shown, as does one whose parent is switched off.
    bool Shown(const Engine::Component* widget) {
        return widget && widget->gameObject().ActiveInHierarchy();
    }
    std::string DetailsText() {
        // Hidden text reads as empty, so a test cannot mistake text left in a hidden label for
        // something the player sees.
        return Shown(StovePanel().stoveDetailsText.Get()) ? StovePanel().stoveDetailsText->text
                                                          : "";
    }
    // The ingredient rows as "held/needed" with "+" when ticked.
    std::vector<std::string> Rows() {
        std::vector<std::string> rows;
        for (Engine::GameObject* row :
             Korvani::UI::ContainerFill::Entries(*StovePanel().stoveContainer)) {
            // Child 1 holds the amounts and child 2 is the tick, which is switched on only when
            // there is enough.
            rows.push_back(row->Child(1).GetComponent<Engine::Label>()->text +
                           (row->Child(2).ActiveSelf() ? "+" : ""));
        }
        return rows;
    }
    // Leaves for the town and comes home again.
    void LeaveAndComeBack() {
        // Goes through the real exit, so the house is written to the layout and read back by
        // Load(). Panels and components from before must be fetched again.
        Manager().GetOut();
        Run(0.1);
        ASSERT_EQ(rt_.scenes.ActiveName(), "City");
        Load();
    }
};

TEST_F(KitchenTest, TheFridgePanelShowsBothSidesAndMovesFoodEitherWay) {
    // Fridge details are food ids joined by "!", here 4 for the tomato and 6 for the cheese.
    ReplaceInLayout(kEmptyFridge, "62_0,-9_90_4!6");
    Hold("Egg", 1);
    Load();
    EXPECT_EQ(Fridge().articles.size(), 2u);
    OpenFridge();
    const int size = Catalogue().containerSize;
    // Both sides show a slot for each place in the container, filled or not, so two foods still
    // give the full number of entries.
    EXPECT_EQ(Korvani::UI::ContainerFill::Entries(*FridgePanel().fridgeContainer).size(),
              static_cast<std::size_t>(size));
    EXPECT_EQ(Korvani::UI::ContainerFill::Entries(*FridgePanel().invForFridgeContainer).size(),
              static_cast<std::size_t>(size));
    EXPECT_EQ(SlotPicture(FridgePanel().fridgeContainer, 1), Food("Cheese")->thumbnail);
    EXPECT_EQ(SlotPicture(FridgePanel().fridgeContainer, 2), Manager().transparent);
    EXPECT_EQ(SlotPicture(FridgePanel().invForFridgeContainer, 0), Food("Egg")->thumbnail);

    PressSlot(FridgePanel().fridgeContainer, 0);  // the tomato out
    // Taking out the first food closes the gap: "4!6" becomes "6", and the cheese moves up to slot
    // 0.
    EXPECT_EQ(Fridge().Details(), "6");
    EXPECT_EQ(GameData::inventory.articles.back(), Food("Tomato"));
    // The inventory now holds the egg and then the tomato, since moved food is added at the end,
    // so slot 0 is still the egg.
    PressSlot(FridgePanel().invForFridgeContainer, 0);  // the egg in
    EXPECT_EQ(Fridge().Details(), "6!3");
    EXPECT_EQ(SlotPicture(FridgePanel().fridgeContainer, 1), Food("Egg")->thumbnail);
    // Empty slots do nothing.
    PressSlot(FridgePanel().fridgeContainer, 5);
    // After the egg has left, one article remains and slot 1 is the first empty place.
    PressSlot(FridgePanel().invForFridgeContainer, 1);
    EXPECT_EQ(Fridge().Details(), "6!3");
    EXPECT_EQ(GameData::inventory.articles, (std::vector{Food("Tomato")}));
    EXPECT_FALSE(AnyWindowSays("The"));

    ui_.Click(*FridgePanel().CloseButton());
    Run(0.1);
    EXPECT_FALSE(FridgePanel().gameObject().ActiveSelf());
    // Closing must also end the action and allow clicks on the floor again, or the player could
    // not walk on.
    EXPECT_FALSE(Manager().actionOccuring);
    EXPECT_TRUE(Manager().canClickOnFloor);
    EXPECT_FALSE(Manager().screenUI->ActiveSelf());
    // What the fridge holds goes into the layout and comes back with the house.
    LeaveAndComeBack();
    EXPECT_NE(GameData::playerHouse.find("62_0,-9_90_6!3"), std::string::npos);
    EXPECT_EQ(Fridge().Details(), "6!3");
}

// One free place is enough; a full side refuses and nothing changes.
TEST_F(KitchenTest, AFullInventoryOrFridgeRefusesTheMove) {
    const int size = Catalogue().containerSize;
    struct Case {
        int inFridge, inInventory;
        bool takingOut;
        const char* refusal;  // or null when the move is made
    };
    // Each side is tried with one place free and with none, so both edges of the limit are
    // covered.
    const Case cases[] = {{1, size - 1, true, nullptr},
                          {1, size, true, "The inventory is full"},
                          {size - 1, 1, false, nullptr},
                          {size, 1, false, "The fridge is full"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.inFridge) + " in the fridge, " +
                     std::to_string(c.inInventory) + " held");
        // The inventory is static and keeps what the previous case held.
        GameData::inventory.articles.clear();
        Load();
        // Set after Load(), which builds the fridge from the layout, and before the panel opens,
        // so that the slots show it.
        Fridge().articles.assign(static_cast<std::size_t>(c.inFridge), Food("Onion"));
        Hold("Egg", c.inInventory);
        OpenFridge();
        PressSlot(c.takingOut ? FridgePanel().fridgeContainer : FridgePanel().invForFridgeContainer,
                  0);
        // One food changes sides or none does: with one in the fridge and size - 1 held, taking
        // out leaves 0 and size.
        const int moved = c.refusal ? 0 : 1;
        EXPECT_EQ(Fridge().articles.size(),
                  static_cast<std::size_t>(c.inFridge + (c.takingOut ? -moved : moved)));
        EXPECT_EQ(GameData::inventory.articles.size(),
                  static_cast<std::size_t>(c.inInventory + (c.takingOut ? moved : -moved)));
        if (c.refusal) {
            EXPECT_EQ(TopText(), c.refusal);
            // The refusal has to be closed, as it would otherwise lie over the next case.
            Press("Ok");
        } else {
            EXPECT_FALSE(AnyWindowSays("The "));
        }
    }
}

TEST_F(KitchenTest, NoKitchenInATownspersonsHouse) {
    store_->SetString("NPCsHouses", "1;1;1;1;1;1;1;1;1;1");
    G::SceneParams::house.idHouse = 7;
    Load();
    // The manager's handlers are called directly, so the refusal comes from them and not from the
    // article's own window.
    Manager().ClickedOnFridge(Article(kFridge));
    EXPECT_EQ(TopText(), "You have to be at home before opening a fridge");
    Press("Ok");
    Manager().ClickedOnStove(Article(kStove));
    EXPECT_EQ(TopText(), "You have to be at home before using a stove");
    Press("Ok");
    // A refused use must not leave a walk or an action waiting in the queue.
    EXPECT_TRUE(Manager().actionQueue.actionsList.empty());
}

TEST_F(KitchenTest, CookDisabledWithoutEveryIngredientThenTheMealCooksAndIsTaken) {
    // The hamburger: 1 onion, 2 buns, 1 meat.
    Hold("Onion", 1);
    Hold("Burger Buns", 1);
    Hold("Burger Meat", 1);
    Load();
    OpenStove();
    Korvani::UI::StovePanel& panel = StovePanel();
    EXPECT_EQ(panel.stoveMealText->text, "Hamburger");
    EXPECT_EQ(panel.stovePresImage->picture, Food("Hamburger")->thumbnail);
    // The rows keep the recipe's order, and the single bun of two leaves the middle row without a
    // tick and "Cook" disabled.
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1/1+", "1/2", "1/1+"}));
    EXPECT_FALSE(panel.stoveActionButton->interactable);
    EXPECT_FALSE(panel.leftMealButton->interactable);
    EXPECT_TRUE(panel.rightMealButton->interactable);
    EXPECT_EQ(DetailsText(), "");
    // The chooser: the next recipe and back.
    ui_.Click(*panel.rightMealButton);
    ui_.Frames();
    EXPECT_EQ(panel.stoveMealText->text, "Classic Burger");
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_TRUE(panel.leftMealButton->interactable);
    ui_.Click(*panel.leftMealButton);
    ui_.Frames();
    EXPECT_EQ(Rows().size(), 3u);

    // With the second bun "Cook" takes the ingredients at once.
    Hold("Burger Buns", 1);
    // The inventory was changed behind the panel's back, so the panel has to be told to read it
    // again.
    Manager().UpdateStovePanel();
    EXPECT_EQ(Rows(), (std::vector<std::string>{"1/1+", "2/2+", "1/1+"}));
    ASSERT_TRUE(panel.stoveActionButton->interactable);
    EXPECT_EQ(KorvaniTest::UITestDriver::LabelOf(*panel.stoveActionButton), "Cook");
    Press("Cook");
    // The ingredients go when cooking starts and not when the meal is ready.
    EXPECT_TRUE(GameData::inventory.articles.empty());
    EXPECT_EQ(DetailsText(), "Cooking : 15 min left");
    EXPECT_FALSE(Shown(panel.stoveActionButton.Get()));
    EXPECT_FALSE(Shown(panel.leftMealButton.Get()));
    // One second of the test clock is one minute of cooking, so 15 left becomes 10.
    Run(5);
    EXPECT_EQ(DetailsText(), "Cooking : 10 min left");

    // Closed, the pot goes on; five minutes later it has 5 left.
    ui_.Click(*panel.CloseButton());
    Run(5);
    EXPECT_FALSE(Manager().actionOccuring);
    // The stove counts without its panel: 10 less the 5 seconds just run.
    EXPECT_EQ(Stove().timeCookingLeft, 5);
    // The frozen clock halts it.
    Manager().additionalAspects->timeFrozen = true;
    Run(10);
    EXPECT_EQ(Stove().timeCookingLeft, 5);
    Manager().additionalAspects->timeFrozen = false;
    OpenStove();
    // Walking back to the stove takes some of the remaining minutes, so only the first ten
    // characters, those before the number, are compared.
    EXPECT_EQ(DetailsText().substr(0, 10), "Cooking : ");
    // At most 5 minutes are left, so 6 seconds are sure to finish the meal.
    Run(6);
    EXPECT_EQ(DetailsText(), "Cooking finished!");
    EXPECT_TRUE(Attained(StoveBehaviour::kPrepareAMealGoal));
    ASSERT_TRUE(AnyWindowSays("Objective achieved"));
    // The goal's window lies on top and must go before the panel's button is pressed.
    CloseTop();
    Press("Transfer to inventory");
    EXPECT_EQ(GameData::inventory.articles, (std::vector{Food("Hamburger")}));
    // Taking the meal empties the stove, so the button reads "Cook" again, disabled because the
    // ingredients are used up.
    EXPECT_EQ(Stove().food, nullptr);
    EXPECT_EQ(KorvaniTest::UITestDriver::LabelOf(*panel.stoveActionButton), "Cook");
    EXPECT_FALSE(panel.stoveActionButton->interactable);
}

TEST_F(KitchenTest, AMealOnTheStoveOpensItsOwnRecipeAndWaitsForAPlaceInTheInventory) {
    // A food id as the stove's details is a meal that is already finished; no remaining time is
    // stored with it.
    ReplaceInLayout(kEmptyStove, "58_12,-9_0_26");  // a cheese burger, the third recipe
    Hold("Onion", Catalogue().containerSize);
    Load();
    OpenStove();
    // The panel has to open on the meal's recipe rather than on the first one, with the chooser
    // hidden as long as the meal is there.
    EXPECT_EQ(StovePanel().stoveMealText->text, "Cheese Burger");
    EXPECT_EQ(StovePanel().stovePresImage->picture, Food("Cheese Burger")->thumbnail);
    EXPECT_EQ(Rows().size(), 7u);
    EXPECT_FALSE(Shown(StovePanel().leftMealButton.Get()));
    EXPECT_FALSE(Shown(StovePanel().rightMealButton.Get()));
    EXPECT_EQ(DetailsText(), "Cooking finished!");
    Press("Transfer to inventory");
    EXPECT_EQ(TopText(), "The inventory is full");
    Press("Ok");
    // The refused transfer may neither lose the meal nor put it beyond the limit, so both sides
    // are checked.
    EXPECT_EQ(Stove().food, Food("Cheese Burger"));
    EXPECT_EQ(GameData::inventory.articles.size(),
              static_cast<std::size_t>(Catalogue().containerSize));
}

// Leaving at any moment of the cooking keeps the meal: it is ready on return, and the
// ingredients, taken when the pot went on, are gone either way.
TEST_F(KitchenTest, LeavingMidCookingAtEveryMinuteFindsTheMealReadyOnReturn) {
    const G::Recipe& hamburger = Catalogue().recipes.at(0);
    std::vector<double> moments;  // every minute, and a frame before the pot is done
    // Runs one minute past the end, so leaving with the meal already done is covered as well.
    for (int minute = 0; minute <= StoveBehaviour::kCookingMinutes + 1; ++minute)
        moments.push_back(minute);
    // One frame of 1/60 second before the end, the last moment at which the meal is still cooking.
    moments.push_back(StoveBehaviour::kCookingMinutes - 1.0 / 60);
    for (const double moment : moments) {
        SCOPED_TRACE("left after " + std::to_string(moment) + " minutes");
        // Everything a round changes is static, so layout, inventory, goals, waiting windows and
        // money are put back before the next one.
        GameData::playerHouse = Catalogue().GetPlayerInitialHouse();
        GameData::inventory.articles.clear();
        GameData::attainedGameObjectives.clear();
        G::SceneParams::allScenes.unseenObjectiveWindows.clear();
        GameData::money = 350;
        Hold("Onion", 1);
        Hold("Burger Buns", 2);
        Hold("Burger Meat", 1);
        Load();
        // Both steps of "Cook" are called directly, so no walking time is added and each moment is
        // measured from the start of cooking.
        StoveBehaviour::TakeIngredients(hamburger, GameData::inventory);
        Stove().Cook(hamburger.meal, nullptr);
        Run(moment);
        LeaveAndComeBack();
        EXPECT_EQ(Stove().food, hamburger.meal);
        EXPECT_EQ(Stove().timeCookingLeft, StoveBehaviour::kFinished);
        EXPECT_TRUE(GameData::inventory.articles.empty());
        // Prepared either way: in the house, or as the player left.
        EXPECT_TRUE(Attained(StoveBehaviour::kPrepareAMealGoal));
        // The meal that came back must be a real one that can still be taken, not just a state of
        // the stove.
        EXPECT_TRUE(Stove().TransferTo(GameData::inventory, Catalogue().containerSize));
        EXPECT_EQ(GameData::inventory.articles, (std::vector{hamburger.meal}));
    }
}

// A recipe may name an article twice: it needs the sum, and taking it is all or nothing.
TEST_F(KitchenTest, RepeatedIngredientsAreCountedTogether) {
    Load();
    // The amounts belong to the ingredients by position: 1 egg, 1 onion and 2 more eggs, so 3 eggs
    // in all.
    G::Recipe recipe{Food("Fried Rice"), {Food("Egg"), Food("Onion"), Food("Egg")}, {1, 1, 2}};
    EXPECT_EQ(StoveBehaviour::Needed(recipe, *Food("Egg")), 3);
    struct Case {
        int eggs;
        bool canCook;
    };
    // Two eggs would satisfy each egg entry taken alone, which is why 2 must fail; 3 is the exact
    // sum and 4 leaves one over.
    for (const Case c : {Case{2, false}, Case{3, true}, Case{4, true}}) {
        SCOPED_TRACE(c.eggs);
        GameData::inventory.articles.clear();
        Hold("Egg", c.eggs);
        Hold("Onion", 1);
        EXPECT_EQ(StoveBehaviour::CanCook(recipe, GameData::inventory), c.canCook);
        if (c.canCook) {
            StoveBehaviour::TakeIngredients(recipe, GameData::inventory);
            EXPECT_EQ(Held("Egg"), c.eggs - 3);
            EXPECT_EQ(Held("Onion"), 0);
        } else {
            EXPECT_THROW(StoveBehaviour::TakeIngredients(recipe, GameData::inventory),
                         std::invalid_argument);
            // The onion alone would have sufficed, yet nothing may be taken when the recipe cannot
            // be met in full.
            EXPECT_EQ(Held("Egg"), c.eggs);
            EXPECT_EQ(Held("Onion"), 1);
        }
    }
}

// A stored fridge or stove whose food is no food article is a damaged layout, named as such.
TEST_F(KitchenTest, StoredFoodThatIsNoFoodArticleIsALayoutError) {
    // Covers ids that are not food, text that is no number, an empty entry between two separators
    // and empty details. In "3!99" one bad id beside a good one is enough.
    const std::pair<const char*, const char*> cases[] = {
        {kEmptyStove, "58_12,-9_0_38"},    {kEmptyStove, "58_12,-9_0_-1"},
        {kEmptyStove, "58_12,-9_0_soup"},  {kEmptyFridge, "62_0,-9_90_3!99"},
        {kEmptyFridge, "62_0,-9_90_3!!4"}, {kEmptyFridge, "62_0,-9_90_"}};
    for (const auto& [from, to] : cases) {
        SCOPED_TRACE(to);
        // The previous case left its damage in the static layout, and the replacement needs the
        // original text to find.
        GameData::playerHouse = Catalogue().GetPlayerInitialHouse();
        ReplaceInLayout(from, to);
        // Caught by hand because the error's key is checked too; a load that succeeds is reported
        // as a failure.
        try {
            Load();
            ADD_FAILURE() << "built the house";
        } catch (const G::SaveFormatError& e) {
            EXPECT_EQ(e.Key(), "PlayerHouse");
        }
    }
}

// The illness takes the open panel away with the use.
TEST_F(KitchenTest, TheIllnessClosesAnOpenPanel) {
    Load();
    OpenFridge();
    // Called while the fridge is in use, so the panel, the screen, the running action and the
    // chosen fridge must all be cleared without the close button.
    Manager().PlayerDeath();
    Run(0.1);
    EXPECT_FALSE(FridgePanel().gameObject().ActiveSelf());
    EXPECT_FALSE(Manager().screenUI->ActiveSelf());
    EXPECT_FALSE(Manager().actionOccuring);
    EXPECT_EQ(Manager().fridgeSelected.Get(), nullptr);
}

}  // namespace
