// The character-creation scene: the template chooser, dressing, the two confirmations and the
// back buttons, pressed as a player presses them.
#include <gtest/gtest.h>

#include <cmath>

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustMgr.h"
#include "CharacterCust/CharacterCustScene.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "CharacterTestSupport.h"
#include "UI/OkStyleWindow.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameTestSupport.h"

namespace {

namespace CC = Korvani::CharacterCust;
namespace G = Korvani::General;
using CC::CharacterCustMgr;
using CC::CharacterCustUtils;

// Every write with the depth of the transaction it falls in.
class RecordingStore : public Engine::MemoryStore {
  public:
    // The depth is the one at the moment of the write; 0 means that no transaction was open.
    struct Write {
        std::string key;
        int depth;
    };
    // The write is noted before the base class runs, so its entry is there even if the base call
    // throws.
    void SetString(const std::string& key, const std::string& value) override {
        writes.push_back({key, depth_});
        MemoryStore::SetString(key, value);
    }
    void SetInt(const std::string& key, std::int32_t value) override {
        writes.push_back({key, depth_});
        MemoryStore::SetInt(key, value);
    }
    // Only the outermost call counts as a transaction. Begin, Begin, write, Commit, Commit gives
    // one transaction and a write at depth 2.
    void BeginWrite() override {
        if (depth_++ == 0)
            ++transactions;
        MemoryStore::BeginWrite();
    }
    void CommitWrite() override {
        --depth_;
        MemoryStore::CommitWrite();
    }
    // Tests clear this just before the press they examine, so that what remains comes from that
    // press alone.
    std::vector<Write> writes;
    // Counted since the store was made and not reset with the writes, so a total of one also shows
    // that opening the scene and dressing began no transaction.
    int transactions = 0;

  private:
    int depth_ = 0;
};

// Opens the character scene on a recording store and drives it through its manager's buttons. The
// game data and scene parameters are static, so they outlive a scene and even a test; SetUp resets
// the game data first.
class CustScene : public CharacterTest::RuntimeFixture {
  protected:
    void SetUp() override {
        KorvaniTest::ResetGameData();
        auto store = std::make_unique<RecordingStore>();
        // The plain pointer is taken before the move hands the store to the runtime, and is good
        // only while the runtime keeps that store.
        store_ = store.get();
        rt.SetStore(std::move(store));
        // The scenes that the buttons lead to are registered with empty builders, so a load can
        // finish and its name be checked without building the real scene.
        for (const char* other : {"House", "City", "Gender", "MainMenu"}) {
            rt.scenes.Register(other, [](Engine::Scene&) {});
        }
    }
    // The parameters are set before the load because the scene is built from them, and the frame
    // lets the load take place. The manager is looked up again each time, since every opening
    // builds a new one. The assertion leaves only this helper, not the calling test.
    void Open(G::Gender gender, bool clothingStore) {
        G::SceneParams::characterCust = {gender, clothingStore};
        LoadScene("CharacterCust", &CC::BuildCharacterCustScene);
        Frames(1);
        mgr_ = rt.scenes.Active()->Find("CharacterCustMgr")->GetComponent<CharacterCustMgr>();
        ASSERT_NE(mgr_, nullptr);
    }
    // Runs the button's handler at once, without a frame. That is enough for labels and item
    // numbers; use PressAndFrame when the check needs a scene change or the removal of an object
    // to have taken effect.
    static void Press(const Engine::Ref<Engine::Button>& button) {
        ASSERT_TRUE(button);
        button->Click();
    }
    void PressAndFrame(const Engine::Ref<Engine::Button>& button) {
        Press(button);
        Frames(1);
    }
    // The visible category buttons' labels, in order.
    std::vector<std::string> CategoryButtons() const {
        std::vector<std::string> labels;
        for (const auto& child : mgr_->categoriesContainer->Children()) {
            // Hidden buttons and those already destroyed may still be children of the container,
            // so both are passed over.
            if (child->ActiveSelf() && !child->IsDestroyed()) {
                labels.push_back(child->GetComponent<Engine::Button>()->GetLabel()->text);
            }
        }
        return labels;
    }
    // Finds a button by its label and, unlike CategoryButtons, does not pass over hidden ones. An
    // unknown label throws, so a wrong name in a test fails at the call.
    Engine::Button& CategoryButton(const std::string& label) const {
        for (const auto& child : mgr_->categoriesContainer->Children()) {
            auto* button = child->GetComponent<Engine::Button>();
            if (!child->IsDestroyed() && button->GetLabel()->text == label)
                return *button;
        }
        throw std::out_of_range(label);
    }
    const CC::CustomizationCategory& Cat(const std::string& label) const {
        return CharacterCustUtils::GetCustCategory(label);
    }
    // Reads the numbers from the library's own template, not from the model in the scene, so they
    // are what an untouched character wears. There is one number per category, which lets tests
    // use the size as a category count.
    std::vector<int> TemplateDefaults(const std::string& id) const {
        return CharacterCustUtils::GetCustItemNumbers(KorvaniTest::Models().Template(id));
    }
    // Goes by the names of the scene's root objects, so a hidden model is listed as well as a
    // visible one.
    std::vector<std::string> Models() const {
        std::vector<std::string> names;
        for (const auto& root : rt.scenes.Active()->Roots()) {
            if (KorvaniTest::Models().Has(root->name))
                names.push_back(root->name);
        }
        return names;
    }

    RecordingStore* store_ = nullptr;
    // Belongs to the open scene, so it must not be used once another scene has replaced it.
    CharacterCustMgr* mgr_ = nullptr;
    // Published while the fixture is being constructed, before SetUp runs and before a test can
    // open the scene.
    const G::GameParamsContainer& catalogue_ = KorvaniTest::Publish();
};

TEST_F(CustScene, TheChooserStartsOnTheFirstTemplateAndWrapsBothWays) {
    Open(G::Gender::Female, false);
    const auto& females = catalogue_.femalesTemplates;
    // With a single template, stepping either way would stay on index 0 and the wrapping would go
    // untested.
    ASSERT_GE(females.size(), 2u);
    EXPECT_TRUE(mgr_->selectTemplatePanel->ActiveSelf());
    EXPECT_FALSE(mgr_->createCharacterPanel->ActiveSelf());
    EXPECT_EQ(mgr_->templateGO->name, females.front());

    PressAndFrame(mgr_->leftTemplate);
    // With three templates, left goes from 0 to 2, and the press on the right below goes from 2
    // back to 0.
    EXPECT_EQ(mgr_->indexTemplateSelected, static_cast<int>(females.size()) - 1);
    EXPECT_EQ(Models(), std::vector<std::string>{females.back()});  // the old one is gone
    PressAndFrame(mgr_->rightTemplate);
    EXPECT_EQ(mgr_->indexTemplateSelected, 0);
    EXPECT_EQ(Models(), std::vector<std::string>{females.front()});
    EXPECT_EQ(mgr_->templateCount->text, "1 / " + std::to_string(females.size()));
    // a new game shows no money
    EXPECT_FALSE(mgr_->moneyTemplatePanel->gameObject().ActiveSelf());
    EXPECT_EQ(mgr_->confirmCharacter->GetLabel()->text, "Confirm");
}

TEST_F(CustScene, DressingShowsTheModelsCategoriesAndSelectingOneHighlightsIt) {
    Open(G::Gender::Male, false);
    PressAndFrame(mgr_->confirmTemplate);
    EXPECT_FALSE(mgr_->selectTemplatePanel->ActiveSelf());
    EXPECT_TRUE(mgr_->createCharacterPanel->ActiveSelf());
    // The chooser's model is only hidden. Dressing works on a second object, createCharacterGO,
    // which leaves the template as it was for a return to the chooser.
    EXPECT_FALSE(mgr_->templateGO->ActiveSelf());
    std::vector<std::string> expected;
    // The expected labels are read from the model itself, so the test follows the kit when
    // categories are added or removed.
    for (const auto& c : CharacterCustUtils::GetCustCategories(*mgr_->createCharacterGO))
        expected.push_back(c.label);
    EXPECT_EQ(CategoryButtons(), expected);
    EXPECT_EQ(mgr_->indexCategorySelected, 0);

    CategoryButton("Shirt").Click();
    // Each button is checked, not just the chosen one, so a highlight left behind on the previous
    // category would fail too.
    for (const auto& child : mgr_->categoriesContainer->Children()) {
        const bool selected = child->GetComponent<Engine::Button>()->GetLabel()->text == "Shirt";
        EXPECT_EQ(child->GetComponent<Engine::Image>()->picture,
                  selected ? mgr_->categorySelSprite : mgr_->categoryUnselSprite);
        const Engine::Color text = selected ? Engine::Color{1, 1, 1, 1} : Engine::Color{0, 0, 0, 1};
        EXPECT_EQ(child->GetComponent<Engine::Button>()->GetLabel()->color, text);
    }
    EXPECT_EQ(mgr_->custItemNumber->text, "1");
    // each viewpoint places the model at its marker
    for (const auto& [label, marker] : {std::pair{"Hair", mgr_->createCharacterRefHair},
                                        std::pair{"Watch", mgr_->createCharacterRefWatch},
                                        std::pair{"Glasses", mgr_->createCharacterRefFace},
                                        std::pair{"Pant", mgr_->createCharacterRef}}) {
        // The four labels cover the four markers. No frame runs between the click and the check,
        // so the click itself has to turn the model.
        CategoryButton(label).Click();
        EXPECT_EQ(mgr_->createCharacterGO->transform.localRotation, marker->transform.Rotation())
            << label;
    }
}

TEST_F(CustScene, ItemArrowsWrapAndAnEmptySlotHidesTheCategory) {
    Open(G::Gender::Male, false);
    PressAndFrame(mgr_->confirmTemplate);
    Engine::GameObject& model = *mgr_->createCharacterGO;
    CategoryButton("Hair").Click();
    // The count includes the empty slot, which has the last number. With a count of 5, the presses
    // below go from 1 to 5, back to 1, then on to 2.
    const int count = CharacterCustUtils::GetNumberOfItems(model, Cat("Hair"));
    ASSERT_EQ(CharacterCustUtils::GetCustItemNumber(model, Cat("Hair")), 1);

    Press(mgr_->leftCustItem);  // from 1 to the last slot, which is empty
    EXPECT_EQ(mgr_->custItemNumber->text, std::to_string(count));
    // The empty slot has a readable number of its own although no item shows. A category with no
    // such slot cannot be read in that state, as the last test in this file relies on.
    EXPECT_EQ(CharacterCustUtils::GetCustItemNumber(model, Cat("Hair")), count);
    for (bool shown : CharacterTest::ShownSlots(model, "Hair"))
        EXPECT_FALSE(shown);
    Press(mgr_->rightCustItem);  // from the last back to 1
    EXPECT_EQ(mgr_->custItemNumber->text, "1");
    EXPECT_TRUE(CharacterTest::ShownSlots(model, "Hair").front());
    Press(mgr_->rightCustItem);
    EXPECT_EQ(CharacterCustUtils::GetCustItemNumber(model, Cat("Hair")), 2);
}

TEST_F(CustScene, GoingBackDropsTheChoicesAndAShorterTemplateShowsOnlyItsCategories) {
    Open(G::Gender::Male, false);
    const auto& males = catalogue_.malesTemplates;
    // the template with the most categories, then one with fewer
    std::size_t most = 0, fewer = 0;
    // The strict comparison keeps the first of several equally large templates. The second loop
    // takes any smaller one, ending with the last it finds.
    for (std::size_t i = 0; i < males.size(); ++i) {
        if (TemplateDefaults(males[i]).size() > TemplateDefaults(males[most]).size())
            most = i;
    }
    for (std::size_t i = 0; i < males.size(); ++i) {
        if (TemplateDefaults(males[i]).size() < TemplateDefaults(males[most]).size())
            fewer = i;
    }
    // If the templates all had equally many categories, fewer would stay 0 and the rest would
    // prove nothing, so the test stops here.
    ASSERT_LT(TemplateDefaults(males[fewer]).size(), TemplateDefaults(males[most]).size());

    // Stepping right wraps at the end, so the loop reaches the wanted index from wherever the
    // chooser stands.
    while (mgr_->indexTemplateSelected != static_cast<int>(most))
        Press(mgr_->rightTemplate);
    PressAndFrame(mgr_->confirmTemplate);
    // Dressing starts on the first category, so this changes the first one; the next two presses
    // change the last.
    Press(mgr_->rightCustItem);
    CategoryButton(CategoryButtons().back()).Click();
    Press(mgr_->rightCustItem);
    EXPECT_NE(CharacterCustUtils::GetCustItemNumbers(*mgr_->createCharacterGO),
              TemplateDefaults(males[most]));

    PressAndFrame(mgr_->backCreateCharacter);
    EXPECT_TRUE(mgr_->selectTemplatePanel->ActiveSelf());
    EXPECT_TRUE(mgr_->templateGO->ActiveSelf());
    EXPECT_FALSE(mgr_->createCharacterGO);
    PressAndFrame(mgr_->confirmTemplate);
    // Confirming the same template again makes a new dressing model, so the numbers are the
    // defaults and not the earlier choices.
    EXPECT_EQ(CharacterCustUtils::GetCustItemNumbers(*mgr_->createCharacterGO),
              TemplateDefaults(males[most]));

    PressAndFrame(mgr_->backCreateCharacter);
    while (mgr_->indexTemplateSelected != static_cast<int>(fewer))
        Press(mgr_->rightTemplate);
    PressAndFrame(mgr_->confirmTemplate);
    EXPECT_EQ(CategoryButtons().size(), TemplateDefaults(males[fewer]).size());
    EXPECT_EQ(Models().size(), 2u);  // the chooser's model, hidden, and the dressing model
}

TEST_F(CustScene, ConfirmingANewGameWritesTheThirteenKeysInOneTransactionAndOpensTheHouse) {
    // An odd amount left over from another game; the 350 checked below shows that it is replaced
    // rather than kept.
    G::GameData::money = 7;
    Open(G::Gender::Female, false);
    // One step right from index 0 selects index 1, the number that appears in the look after the
    // gender.
    PressAndFrame(mgr_->rightTemplate);
    PressAndFrame(mgr_->confirmTemplate);
    Press(mgr_->rightCustItem);
    const std::vector<int> worn = CharacterCustUtils::GetCustItemNumbers(*mgr_->createCharacterGO);
    store_->writes.clear();
    Press(mgr_->confirmCharacter);

    std::vector<std::string> keys;
    for (const auto& w : store_->writes) {
        keys.push_back(w.key);
        EXPECT_GT(w.depth, 0) << w.key << " written outside the transaction";
    }
    // Comparing whole vectors fixes the order and rules out repeated or extra keys, with
    // PlayingSession written last.
    EXPECT_EQ(keys, (std::vector<std::string>{
                        "PlayerHouse", "Money", "FundamentalLevels", "Inventory", "PlayerCharacter",
                        "Relations", "Statistics", "Date", "Events", "CurrentJob",
                        "GameObjectivesAttained", "CurrentCar", "PlayingSession"}));
    EXPECT_EQ(store_->transactions, 1);
    // The look is the gender, the template index and the item numbers joined by underscores:
    // numbers 2, 1 and 1 give female;1;2_1_1.
    std::string look = "female;1;";
    for (std::size_t i = 0; i < worn.size(); ++i)
        look += (i ? "_" : "") + std::to_string(worn[i]);
    EXPECT_EQ(store_->GetString("PlayerCharacter"), look);
    EXPECT_EQ(store_->GetString("PlayingSession"), "true");
    EXPECT_EQ(store_->GetInt("Money"), 350);
    // loaded, handed over, and the house opens
    EXPECT_EQ(G::GameData::money, 350);
    EXPECT_EQ(G::GameData::characterCust.ToString(), look);
    EXPECT_EQ(G::SceneParams::house.idHouse, -1);
    EXPECT_TRUE(G::SceneParams::allScenes.sleptOrWorkedOrDied);
    EXPECT_FALSE(G::SceneParams::allScenes.occuringEvent.has_value());
    EXPECT_EQ(G::SceneParams::allScenes.recentlyFailedEvent, nullptr);
    // A load waits for the next frame, so the checks above see the parameters handed over before
    // the house becomes active.
    Frames(1);
    EXPECT_EQ(rt.scenes.ActiveName(), "House");
}

// A store that cannot be written: the confirmation says so in a window, the previous saved game
// stays whole, and the player can confirm again once the store writes.
TEST_F(CustScene, ANewGameThatCannotBeSavedIsToldAndLeavesTheOldSaveAsItWas) {
    G::GameData::Save(*store_);
    // Held as a copy, so the writes attempted later cannot change what the store is compared with.
    const auto before = store_->Values();
    Open(G::Gender::Male, false);
    PressAndFrame(mgr_->confirmTemplate);
    // Three is well short of the thirteen keys of a new game, so the save breaks off midway and
    // the old values survive only if the writes already made are undone.
    store_->FailAfterWrites(3);
    PressAndFrame(mgr_->confirmCharacter);
    std::vector<std::string> texts;
    for (const auto& child : mgr_->canvasGO->Children()) {
        if (auto* window = child->GetComponent<Korvani::UI::OkStyleWindow>())
            texts.push_back(window->text->text);
    }
    EXPECT_EQ(texts, std::vector<std::string>{"Your new game could not be saved: the saved game "
                                              "file could not be used. Nothing has been "
                                              "overwritten."});
    EXPECT_EQ(store_->Values(), before);
    EXPECT_EQ(rt.scenes.ActiveName(), "CharacterCust");
    EXPECT_FALSE(rt.scenes.HasPendingLoad());
    // The failure is told to the player in the window and is not also reported as an error of the
    // game.
    EXPECT_TRUE(errors.empty());

    // The click goes straight to the button, so the window still open does not stand in its way.
    PressAndFrame(mgr_->confirmCharacter);
    EXPECT_EQ(rt.scenes.ActiveName(), "House");
    EXPECT_EQ(store_->GetInt("Money"), 350);
}

// A template the character kit lacks (content checks keep it out): the chooser shows nothing,
// and "Back" still leads out.
TEST_F(CustScene, ATemplateTheKitLacksLeavesBackWorking) {
    // A copy is altered because catalogue_ refers to the shared catalogue that other tests use.
    auto catalogue = std::make_shared<G::GameParamsContainer>(catalogue_);
    catalogue->malesTemplates = {"no_such_model"};
    G::GameParams::gameParams = catalogue;
    Open(G::Gender::Male, false);
    // The missing model is reported once, and the manager must still come up, since Open asserts
    // that it exists.
    EXPECT_EQ(errors.size(), 1u);
    PressAndFrame(mgr_->backTemplate);
    EXPECT_EQ(rt.scenes.ActiveName(), "Gender");
    // The catalogue pointer is static, so the normal one is published again for the tests that
    // follow.
    KorvaniTest::Publish();
}

TEST_F(CustScene, TheClothingStoreTakesExactlyOneHundredDollarsAndReturnsToTheCity) {
    // Exactly the price, the smallest amount with which the purchase may succeed; the test with
    // $99 covers the other side.
    G::GameData::money = 100;
    G::GameData::characterCust = {G::Gender::Male, 0,
                                  TemplateDefaults(catalogue_.malesTemplates[0])};
    // Set to true beforehand so that the check for false after the purchase shows that confirming
    // clears it.
    G::SceneParams::allScenes.sleptOrWorkedOrDied = true;
    Open(G::Gender::Male, true);
    EXPECT_TRUE(mgr_->moneyTemplatePanel->gameObject().ActiveSelf());
    EXPECT_EQ(mgr_->moneyTemplatePanel->text, "$100");
    EXPECT_EQ(mgr_->moneyCreateCharacterPanel->text, "$100");
    EXPECT_EQ(mgr_->confirmCharacter->GetLabel()->text, "Ok ($100)");
    EXPECT_EQ(mgr_->createCharacterText->text, "Now, customize your character");

    PressAndFrame(mgr_->leftTemplate);
    const int chosen = mgr_->indexTemplateSelected;
    PressAndFrame(mgr_->confirmTemplate);
    Press(mgr_->leftCustItem);
    const std::vector<int> worn = CharacterCustUtils::GetCustItemNumbers(*mgr_->createCharacterGO);
    store_->writes.clear();
    Press(mgr_->confirmCharacter);

    const int reward = catalogue_.gameObjectives.at(19)->reward;
    // The $100 is spent down to zero, and the reward of the goal that the purchase attains is then
    // added.
    EXPECT_EQ(G::GameData::money, 0 + reward);
    ASSERT_EQ(G::GameData::attainedGameObjectives.size(), 1u);
    EXPECT_EQ(G::GameData::attainedGameObjectives[0], catalogue_.gameObjectives.at(19));
    EXPECT_EQ(G::GameData::characterCust.gender, G::Gender::Male);
    EXPECT_EQ(G::GameData::characterCust.indexTemplate, chosen);
    EXPECT_EQ(std::vector<int>(G::GameData::characterCust.itemsNumbers.begin(),
                               G::GameData::characterCust.itemsNumbers.end()),
              worn);
    EXPECT_FALSE(G::SceneParams::allScenes.sleptOrWorkedOrDied);
    // Unlike a new game, a purchase changes only the data in memory; confirming it writes nothing
    // to the store.
    EXPECT_TRUE(store_->writes.empty());
    Frames(1);
    EXPECT_EQ(rt.scenes.ActiveName(), "City");
}

TEST_F(CustScene, TheLookIsPaidBeforeTheGoalsRewardCounts) {
    // $940 less $100, then the $50 reward and the $500 goal's $100: $990, short of $1000.
    G::GameData::money = 940;
    Open(G::Gender::Male, true);
    PressAndFrame(mgr_->confirmTemplate);
    Press(mgr_->confirmCharacter);
    // Payment first gives 840, then 50 and 100 make 990. Were the rewards counted first, 940 would
    // grow to 1090, pass $1000 and attain the goal at index 10 as well.
    EXPECT_EQ(G::GameData::money, 990);
    EXPECT_TRUE(catalogue_.gameObjectives.at(9)->IsAttained());
    EXPECT_FALSE(catalogue_.gameObjectives.at(10)->IsAttained());
}

TEST_F(CustScene, WithoutOneHundredDollarsTheStoreRefusesAndDressingGoesOn) {
    // One dollar short of the price.
    G::GameData::money = 99;
    const auto before = G::GameData::characterCust;
    Open(G::Gender::Male, true);
    PressAndFrame(mgr_->confirmTemplate);
    PressAndFrame(mgr_->confirmCharacter);
    std::vector<Engine::GameObject*> windows;
    for (const auto& child : mgr_->canvasGO->Children()) {
        if (auto* window = child->GetComponent<Korvani::UI::OkStyleWindow>()) {
            EXPECT_EQ(window->text->text, "You don't have enough money");
            EXPECT_EQ(window->button->GetLabel()->text, "Ok");
            windows.push_back(child.get());
        }
    }
    EXPECT_EQ(windows.size(), 1u);
    EXPECT_EQ(G::GameData::money, 99);
    EXPECT_EQ(G::GameData::characterCust, before);
    EXPECT_FALSE(rt.scenes.HasPendingLoad());
    // The dressing model is still there, so the player can go on or turn back after closing the
    // window.
    EXPECT_TRUE(mgr_->createCharacterGO);
}

TEST_F(CustScene, BackFromTheChooserLeavesWithoutPayingOrStoring) {
    // Both ways into the scene are tried in one test: a new game goes back to the gender choice,
    // the store to the city.
    for (bool store : {false, true}) {
        G::GameData::money = 500;
        Open(G::Gender::Male, store);
        store_->writes.clear();
        PressAndFrame(mgr_->backTemplate);
        EXPECT_EQ(rt.scenes.ActiveName(), store ? "City" : "Gender");
        EXPECT_EQ(G::GameData::money, 500);
        EXPECT_TRUE(store_->writes.empty());
    }
}

TEST_F(CustScene, ADragAcrossTheStudioTurnsTheModelButADragOnThePanelDoesNot) {
    Open(G::Gender::Male, false);
    PressAndFrame(mgr_->confirmTemplate);
    Frames(1);
    Engine::GameObject& model = *mgr_->createCharacterGO;
    // Drags the pointer in ten steps with a frame after each, as a moving finger would, and
    // returns how far the model turned in degrees.
    auto drag = [&](Engine::Vec2 from, Engine::Vec2 to) {
        const float before = model.transform.localRotation.YawDegrees();
        rt.input.PressPointer(from);
        Frames(1);
        for (int i = 1; i <= 10; ++i) {
            rt.input.MovePointer(from + (to - from) * (static_cast<float>(i) / 10));
            Frames(1);
        }
        rt.input.ReleasePointer(to);
        Frames(1);
        const float after = model.transform.localRotation.YawDegrees();
        // Brings the difference into the range from -180 up to 180, so crossing the 360 mark does
        // not look like a near full turn. From 10 to 350: 340 + 540 = 880, the remainder by 360 is
        // 160, and less 180 that is -20.
        return std::fmod(after - before + 540.0f, 360.0f) - 180.0f;
    };
    EXPECT_LT(drag({300, 500}, {500, 500}), -40.0f);  // to the right: the front follows the finger
    // The drag is as long as the one before, 200 to the right; only the place where it starts
    // differs.
    EXPECT_NEAR(drag({1300, 560}, {1500, 560}), 0.0f, 0.01f);  // on the dressing panel
}

// A model whose category shows no item and has no empty slot: the press that needs its number
// is an error and does nothing further; pressed by the pointer, the game goes on.
TEST_F(CustScene, AnUnreadableCategoryMakesThePressAnErrorThatChangesNothing) {
    Open(G::Gender::Male, false);
    PressAndFrame(mgr_->confirmTemplate);
    Engine::GameObject& model = *mgr_->createCharacterGO;
    CategoryButton("Shoe").Click();
    // Hides the items of the shoe selectors alone. The other categories stay readable, so the
    // errors below come from this one.
    for (const auto& c : model.Components()) {
        if (auto* s = dynamic_cast<Engine::ItemSelector*>(c.get()); s && s->kind == "ShoeSelector")
            s->ShowOnly(-1);
    }
    const std::string number = mgr_->custItemNumber->text;
    // A direct click lets the exception through to the caller, so it can be caught here; it does
    // not reach the errors list.
    EXPECT_THROW(mgr_->rightCustItem->Click(), std::logic_error);
    EXPECT_EQ(mgr_->custItemNumber->text, number);
    // The press must fail before it shows another item, so the model stays as it was set above.
    for (bool shown : CharacterTest::ShownSlots(model, "Shoe"))
        EXPECT_FALSE(shown);
    store_->writes.clear();
    // Confirming needs the number of each category, so one that cannot be read stops it before the
    // first key is written.
    EXPECT_THROW(mgr_->confirmCharacter->Click(), std::logic_error);
    EXPECT_TRUE(store_->writes.empty());
    EXPECT_FALSE(rt.scenes.HasPendingLoad());

    // the same in the clothing store: nothing is paid and no goal is reached
    G::GameData::money = 500;
    // The flag is switched directly instead of reopening the scene, which would build a new model
    // with readable shoes.
    G::SceneParams::characterCust.clothingStore = true;
    EXPECT_THROW(mgr_->confirmCharacter->Click(), std::logic_error);
    EXPECT_EQ(G::GameData::money, 500);
    EXPECT_TRUE(G::GameData::attainedGameObjectives.empty());
    // Put back so that the pointer press below belongs to a new game again, and because the
    // parameters outlast this scene.
    G::SceneParams::characterCust.clothingStore = false;

    // the player's press: reported at the frame boundary, and the scene carries on
    const Engine::Rect rect =
        mgr_->confirmCharacter->gameObject().GetComponent<Engine::RectTransform>()->rect;
    // Press and release fall in separate frames at the button's centre, so this click takes the
    // route of real input.
    rt.input.PressPointer(rect.Center());
    Frames(1);
    rt.input.ReleasePointer(rect.Center());
    Frames(2);
    // Exactly one, from the pointer press: the three direct clicks above threw into the test and
    // were not reported.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("The number of the selected customization item has not been found"),
              std::string::npos);
    EXPECT_EQ(rt.scenes.ActiveName(), "CharacterCust");
    EXPECT_TRUE(store_->writes.empty());
}

}  // namespace
