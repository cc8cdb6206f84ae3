// The save format byte for byte, the new game, loading aside, malformed input.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <random>

#include "GameTestSupport.h"
#include "General/SaveFormat.h"
#include "General/SaveFormatError.h"
#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"

namespace {

namespace G = Korvani::General;
namespace fs = std::filesystem;
using G::GameData;
using G::SavedGame;
using G::SaveFormat;
using G::SaveFormatError;

// The game state is static, so it is reset after each test as well: many of these tests fill it
// with a rich game that should not outlive them.
class SaveFormatTest : public ::testing::Test {
  protected:
    void SetUp() override { KorvaniTest::ResetGameData(); }
    void TearDown() override { KorvaniTest::ResetGameData(); }
    const G::GameParamsContainer& c_ = KorvaniTest::Publish();
};

// A fixed appearance whose saved form is "female;1;2_1_4".
Korvani::CharacterCust::CharacterCustData Look() {
    Korvani::CharacterCust::CharacterCustData look;
    look.gender = G::Gender::Female;
    look.indexTemplate = 1;
    look.itemsNumbers = {2, 1, 4};
    return look;
}

// The expected texts are written out by hand, so a change in the format fails here even if reading
// and writing still agree with each other.
TEST_F(SaveFormatTest, NewGameWritesEveryKeyOfTheColumn) {
    Engine::MemoryStore store;
    GameData::WriteNewGame(store, Look());
    EXPECT_EQ(store.GetString("PlayerHouse"), c_.GetPlayerInitialHouse());
    EXPECT_EQ(store.GetInt("Money"), 350);
    EXPECT_EQ(store.GetString("FundamentalLevels"), "100;100;100;100;100;100");
    EXPECT_EQ(store.GetString("Inventory"), "empty");
    EXPECT_EQ(store.GetString("PlayerCharacter"), "female;1;2_1_4");
    EXPECT_EQ(store.GetString("Relations"), "empty");
    EXPECT_EQ(store.GetString("Statistics"), "empty;empty;0;0;empty");
    // The new game writes its date with a leading zero, which a later save drops; see the end of
    // this test.
    EXPECT_EQ(store.GetString("Date"), "1:9:00");
    EXPECT_EQ(store.GetString("Events"), "empty");
    // -1 means no job and loads as a null pointer.
    EXPECT_EQ(store.GetInt("CurrentJob"), -1);
    EXPECT_EQ(store.GetString("GameObjectivesAttained"), "empty");
    EXPECT_EQ(store.GetInt("CurrentCar"), 1);
    EXPECT_EQ(store.GetString("PlayingSession"), "true");
    // With the thirteen keys checked above, this shows that no further key is written.
    EXPECT_EQ(store.Values().size(), 13u);
    EXPECT_FALSE(store.HasKey("PrivacyAccepted"));
    EXPECT_FALSE(store.HasKey("NPCsHouses"));

    // From here the same store is loaded, so the texts above must also be readable.
    GameData::Initialize(store);
    EXPECT_EQ(GameData::money, 350);
    EXPECT_EQ(GameData::currDate.dayOfWek, "Monday");
    EXPECT_EQ(GameData::currDate.hour, 9);
    EXPECT_EQ(GameData::currentJob, nullptr);
    EXPECT_EQ(GameData::currentCar, c_.cars[1]);
    EXPECT_EQ(GameData::characterCust, Look());
    EXPECT_EQ(GameData::fundamentalLevels.entertainment, 100.0f);
    // written back: the same texts, except the date's leading zero
    SavedGame expected = GameData::NewGameValues(Look(), c_);
    expected.date = "1:9:0";
    EXPECT_EQ(GameData::Encode(), expected);
}

// Either all thirteen writes take effect or none does. A failure halfway would otherwise leave a
// mix of the old game and the new one.
TEST_F(SaveFormatTest, NewGameIsOneTransaction) {
    Engine::MemoryStore store;
    KorvaniTest::MakeRichState(3);
    GameData::Save(store);
    store.SetString("PlayingSession", "true");
    const auto before = store.Values();
    // Lets 0 to 12 writes through before the failure, so each of the thirteen is the failing one
    // once.
    for (int failAt = 0; failAt < 13; ++failAt) {
        store.FailAfterWrites(failAt);
        EXPECT_THROW(GameData::WriteNewGame(store, Look()), Engine::StoreError);
        EXPECT_EQ(store.Values(), before) << failAt;
    }
    // A negative count turns the failure off.
    store.FailAfterWrites(-1);
}

TEST_F(SaveFormatTest, SaveIsOneTransaction) {
    Engine::MemoryStore store;
    KorvaniTest::MakeRichState(1);
    GameData::Save(store);
    const auto before = store.Values();
    // The memory now differs from the store, so even a single write that slipped through would
    // show in the comparison.
    KorvaniTest::MakeRichState(2);
    // An ordinary save is cut short at twelve points, one fewer than a new game.
    for (int failAt = 0; failAt < 12; ++failAt) {
        store.FailAfterWrites(failAt);
        EXPECT_THROW(GameData::Save(store), Engine::StoreError);
        EXPECT_EQ(store.Values(), before) << failAt;
    }
    store.FailAfterWrites(-1);
    GameData::Save(store);
    // Guards the loop above: had the two states been the same, the comparisons there would have
    // proved nothing.
    EXPECT_NE(store.Values(), before);
}

// An empty list is written as the word "empty" and not as an empty text, which the reader refuses.
// In the statistics this applies to the three lists, while the two counters are 0.
TEST_F(SaveFormatTest, EmptyStateWritesEmptyEverywhere) {
    const SavedGame saved = GameData::Encode();
    EXPECT_EQ(saved.inventory, "empty");
    EXPECT_EQ(saved.relations, "empty");
    EXPECT_EQ(saved.events, "empty");
    EXPECT_EQ(saved.gameObjectivesAttained, "empty");
    EXPECT_EQ(saved.statistics, "empty;empty;0;0;empty");
    EXPECT_EQ(saved.currentJob, -1);
}

// --- the documented save examples, decoded and written back exactly ---

TEST_F(SaveFormatTest, RelationExamples) {
    // Relations are separated by ; and their parts by _, with ! inside a part and & inside a
    // condition. "5_2!40_not together!35" is NPC 5 with 2 stars, level 40 and romance level 35. A
    // partner has a date after the level, and a proposition has three conditions, so 1&3&2 is
    // condition 1 with the parameters 3 and 2.
    const std::string text =
        "5_2!40_not together!35;12_5!100_together!80!4:13:27;7_3!10_proposition!2&no "
        "params!1&3&2!6&700";
    const auto relations = SaveFormat::DecodeRelations(text, c_);
    ASSERT_EQ(relations.size(), 3u);
    // Decoding gives the catalogue's own object, which is what pointer comparisons elsewhere rely
    // on.
    EXPECT_EQ(relations[0]->theNPC, c_.NPCs[5]);
    EXPECT_EQ(relations[0]->nStars, 2);
    EXPECT_EQ(relations[0]->friendLevel, 40);
    ASSERT_NE(relations[0]->Standard(), nullptr);
    EXPECT_FALSE(relations[0]->Standard()->together);
    EXPECT_EQ(relations[0]->Standard()->romanceLevel, 35);
    // No date is saved for someone who isn't a partner, so none may be made up when loading.
    EXPECT_FALSE(relations[0]->Standard()->dateLastUpdate);
    const auto* partner = relations[1]->Standard();
    ASSERT_NE(partner, nullptr);
    EXPECT_TRUE(partner->together);
    EXPECT_EQ(partner->romanceLevel, 80);
    ASSERT_TRUE(partner->dateLastUpdate);
    EXPECT_TRUE(partner->dateLastUpdate->EqualsDate(G::KVDate(4, 13, 27)));
    const auto* proposition = relations[2]->Proposition();
    ASSERT_NE(proposition, nullptr);
    EXPECT_EQ(proposition->objectives[0].objective, c_.romanceObjectives[2]);
    // "no params" stands for an empty parameter list.
    EXPECT_TRUE(proposition->objectives[0].parameters.empty());
    EXPECT_EQ(proposition->objectives[1].objective, c_.romanceObjectives[1]);
    EXPECT_EQ(proposition->objectives[1].parameters,
              (std::vector<int>{3, 2}));  // n, s in that order
    EXPECT_EQ(proposition->objectives[2].objective, c_.romanceObjectives[6]);
    EXPECT_EQ(proposition->objectives[2].parameters, (std::vector<int>{700}));
    // Order and spelling survive too, not just the values.
    EXPECT_EQ(SaveFormat::EncodeRelations(relations, c_), text);
}

TEST_F(SaveFormatTest, StatisticsEventsLookExamples) {
    // The fields are people kissed, partners, events organized, successful galant meals and
    // friends obtained. Here the outer separator is ; and the lists use _.
    const auto statistics = SaveFormat::DecodeStatistics("3_17;3;4;1;3_17_22", c_);
    EXPECT_EQ(statistics.peopleKissed,
              (std::vector<std::shared_ptr<const G::NPC>>{c_.NPCs[3], c_.NPCs[17]}));
    EXPECT_EQ(statistics.partnersList, (std::vector<std::shared_ptr<const G::NPC>>{c_.NPCs[3]}));
    EXPECT_EQ(statistics.nEventOrganized, 4);
    EXPECT_EQ(statistics.nGalantMealsSuccessful, 1);
    EXPECT_EQ(statistics.friendsObtained.size(), 3u);
    EXPECT_EQ(SaveFormat::EncodeStatistics(statistics, c_), "3_17;3;4;1;3_17_22");

    // The parts are the type, the guests joined by ! and the date, whose own fields are joined by
    // colons.
    const auto events = SaveFormat::DecodeEvents("restaurant_3!17_2:19:30", c_);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]->eventType, "restaurant");
    EXPECT_EQ(events[0]->guests,
              (std::vector<std::shared_ptr<const G::NPC>>{c_.NPCs[3], c_.NPCs[17]}));
    EXPECT_TRUE(events[0]->date.EqualsDate(G::KVDate(2, 19, 30)));
    EXPECT_EQ(SaveFormat::EncodeEvents(events, c_), "restaurant_3!17_2:19:30");

    const auto look = SaveFormat::DecodePlayerCharacter("male;0;2_1_4", c_);
    EXPECT_EQ(look.gender, G::Gender::Male);
    EXPECT_EQ(look.indexTemplate, 0);
    EXPECT_EQ(look.itemsNumbers, (std::vector<int>{2, 1, 4}));
    EXPECT_EQ(look.ToString(), "male;0;2_1_4");

    // Each entry is an article index, so a quantity of two is the same index written twice.
    const auto inventory = SaveFormat::DecodeInventory("4;4;0", c_);
    EXPECT_EQ(inventory.GetArticleQuantity(c_.foodArticles[4]), 2);
    EXPECT_EQ(SaveFormat::EncodeInventory(inventory), "4;4;0");
    // The goals stay in the order in which they were attained and are not sorted.
    EXPECT_EQ(SaveFormat::EncodeGameObjectives(SaveFormat::DecodeGameObjectives("3;9;0", c_), c_),
              "3;9;0");
}

// --- the rich round trip ---

void ExpectRoundTrip(Engine::KeyValueStore& store) {
    KorvaniTest::MakeRichState(5);
    const SavedGame written = GameData::Encode();
    // Copying the list also keeps the old records alive. The loaded ones can't then reuse their
    // addresses, so the check for new records below is meaningful.
    const auto relations = GameData::relations;
    const auto events = GameData::events;
    GameData::Save(store);
    // Empties the game first, so that whatever is found after loading came from the store.
    KorvaniTest::ResetGameData();
    GameData::Initialize(store);
    EXPECT_EQ(GameData::Encode(), written);  // byte for byte
    // Reads the texts straight from the store, without the detour through the game objects.
    EXPECT_EQ(SaveFormat::Read(store), written);
    // This is a free function without the fixture's catalogue, so it takes the published one.
    const auto& c = *G::GameParams::gameParams;
    // ASSERT stops here on a wrong size, before the loop indexes the list.
    ASSERT_EQ(GameData::relations.size(), 50u);
    for (std::size_t i = 0; i < 50; ++i) {
        EXPECT_EQ(GameData::relations[i]->theNPC,
                  relations[i]->theNPC);  // the same catalogue objects
        EXPECT_EQ(GameData::relations[i]->nStars, relations[i]->nStars);
        EXPECT_NE(GameData::relations[i], relations[i]);  // but new records
    }
    ASSERT_EQ(GameData::events.size(), 10u);
    EXPECT_EQ(GameData::events[5]->guests, events[5]->guests);  // guest order kept
    EXPECT_EQ(GameData::events[5]->guests.size(), 6u);
    EXPECT_EQ(GameData::money, -1239);
    // Compared exactly: the text must carry enough digits to give back the same float.
    EXPECT_EQ(GameData::fundamentalLevels.food, 99.931f);
    EXPECT_EQ(GameData::fundamentalLevels.hygiene, 4.5e-05f);
    EXPECT_EQ(GameData::inventory.articles.size(), 30u);
    EXPECT_EQ(GameData::currentJob, c.jobs[5]);
    EXPECT_EQ(GameData::currentCar, c.cars[5 % c.cars.size()]);
    EXPECT_EQ(GameData::attainedGameObjectives.size(), 20u);
    EXPECT_EQ(GameData::attainedGameObjectives[0], c.gameObjectives[4]);
    // These checks make sure that the rich game really contains negative stars, both standard
    // romances and a condition without parameters. Without them the round trip could pass while
    // skipping a form.
    EXPECT_NE(written.relations.find("_-5!"), std::string::npos);
    EXPECT_NE(written.relations.find("_together!"), std::string::npos);
    EXPECT_NE(written.relations.find("_not together!"), std::string::npos);
    EXPECT_NE(written.relations.find("&no params"), std::string::npos);
    // Fixes the number style: a point as decimal separator, 0.0001 in plain form and 0.00001 as
    // 1E-05, with a capital E and a two-digit exponent.
    EXPECT_EQ(written.fundamentalLevels, "99.931;4.5E-05;0.0001;55.5;1E-05;12.34567");
}

TEST_F(SaveFormatTest, RichRoundTripInMemory) {
    Engine::MemoryStore store;
    ExpectRoundTrip(store);
}

TEST_F(SaveFormatTest, RichRoundTripInSqlite) {
    // The process id keeps test runs at the same time out of each other's directory.
    const fs::path dir = fs::temp_directory_path() / ("korvani-rt-" + std::to_string(::getpid()));
    {
        // The inner block closes the store before the same directory is opened again.
        Engine::SqliteStore store(dir.string());
        ExpectRoundTrip(store);
    }
    {
        // A new store object has nothing in memory, so what it reads must have been kept in the
        // database.
        Engine::SqliteStore reopened(dir.string());
        const SavedGame again = SaveFormat::Read(reopened);
        // Building the rich game with the same number must give the same state, since it is
        // compared with what was saved earlier.
        KorvaniTest::MakeRichState(5);
        EXPECT_EQ(again, GameData::Encode());
    }
    // Both stores are closed by now. A failed ASSERT in the helper returns from the helper alone,
    // so the directory is still removed.
    fs::remove_all(dir);
}

// Loading must replace each part of the state, including those the new game leaves empty. A list
// that was merely added to would keep the old entries.
TEST_F(SaveFormatTest, LoadAfterAnotherGameKeepsNothingOfIt) {
    Engine::MemoryStore store;
    GameData::WriteNewGame(store, Look());
    KorvaniTest::MakeRichState(2);  // a game with a job, relations, events ...
    GameData::Initialize(store);
    EXPECT_EQ(GameData::currentJob, nullptr);
    EXPECT_TRUE(GameData::relations.empty());
    EXPECT_TRUE(GameData::events.empty());
    EXPECT_TRUE(GameData::statistics.friendsObtained.empty());
}

TEST_F(SaveFormatTest, NewCatalogueGivesNewReferencesAndStaleOnesAreNotSaved) {
    Engine::MemoryStore store;
    KorvaniTest::MakeRichState(0);
    GameData::Save(store);
    // Built from the same content, so the rows are equal but lie at other addresses.
    auto fresh = std::make_shared<G::GameParamsContainer>();
    fresh->Initialize(*KorvaniTest::Content());
    G::GameParams::gameParams = fresh;
    // Saving looks a reference up by identity. The game still points into the old catalogue, and
    // an equal row in the new one doesn't count.
    EXPECT_THROW(GameData::Save(store), std::logic_error);  // references into the old catalogue
    // The store holds indices and not addresses, so loading ties the game to the new catalogue and
    // saving works again.
    GameData::Initialize(store);
    EXPECT_EQ(GameData::relations[0]->theNPC, fresh->NPCs[0]);
    GameData::Save(store);
    // Publishes the common catalogue for the tests that follow, then resets the game so that it
    // keeps no reference into the fresh one.
    KorvaniTest::Publish();
    KorvaniTest::ResetGameData();
}

TEST_F(SaveFormatTest, SaveRefusesAStateThatWouldNotLoadBack) {
    Engine::MemoryStore store;
    KorvaniTest::MakeRichState(0);
    GameData::Save(store);
    const auto before = store.Values();
    // The level must lie within 0 to 100. The record can be changed freely in memory, so the save
    // has to check it.
    GameData::relations[0]->friendLevel = 150;
    try {
        GameData::Save(store);
        // Reached when no error was raised; without it the test would pass silently.
        FAIL() << "saved";
    } catch (const SaveFormatError& e) {
        EXPECT_EQ(e.Key(), "Relations");
    }
    // Repairs the first value, so that the next error can come from the statistics alone.
    GameData::relations[0]->friendLevel = 1;
    GameData::statistics.nEventOrganized = -1;
    EXPECT_THROW(GameData::Save(store), SaveFormatError);
    // Neither refused save may have written anything.
    EXPECT_EQ(store.Values(), before);
}

// --- malformed input: one key broken at a time ---

struct Broken {
    const char* key;
    const char* value;  // for integer keys, a decimal number
};

// Joins the save fixture with a parameter, so the reset before and after applies to each row.
class MalformedSave : public SaveFormatTest, public ::testing::WithParamInterface<Broken> {};

TEST_P(MalformedSave, RaisesForThatKeyAndLeavesTheGameAsItWas) {
    Engine::MemoryStore store;
    // The store gets one valid game, of which a single key is then broken.
    KorvaniTest::MakeRichState(0);
    GameData::Save(store);
    // A different game stays in memory. Had the load replaced anything before it failed, the final
    // comparison would show it.
    KorvaniTest::MakeRichState(7);  // the game in memory
    const SavedGame inMemory = GameData::Encode();
    const auto& b = GetParam();
    const std::string key = b.key;
    // These keys hold integers. Writing a text there would raise a StoreError for the wrong kind
    // before the value itself is checked.
    if (key == "Money" || key == "CurrentJob" || key == "CurrentCar") {
        store.SetInt(key, std::stoi(b.value));
    } else {
        store.SetString(key, b.value);
    }
    try {
        GameData::Initialize(store);
        FAIL() << "loaded " << key << " = " << b.value;
    } catch (const SaveFormatError& e) {
        // The error must name the broken key, both as a field and in its message.
        EXPECT_EQ(e.Key(), key) << e.what();
        EXPECT_NE(std::string(e.what()).find(key), std::string::npos);
    }
    // All keys have to be decoded and checked before the first one is put into the game.
    EXPECT_EQ(GameData::Encode(), inMemory);
}

// The rows cover empty texts, missing, surplus and trailing fields, unknown indices, duplicates
// and values just outside their range, such as 6 stars, level 101 or job 7. Some need knowledge of
// another field: "together" requires a full date, and a condition requires its own number of
// parameters. A proposition must have exactly three different conditions.
INSTANTIATE_TEST_SUITE_P(
    Keys, MalformedSave,
    ::testing::Values(
        Broken{"PlayerHouse", ""}, Broken{"PlayerHouse", "5;13"}, Broken{"PlayerHouse", "x"},
        Broken{"FundamentalLevels", ""}, Broken{"FundamentalLevels", "100;100;100;100;100"},
        Broken{"FundamentalLevels", "100;100;100;100;100;100;100"},
        Broken{"FundamentalLevels", "100;100;1,5;100;100;100"},
        Broken{"FundamentalLevels", "100;100;nan;100;100;100"},
        Broken{"FundamentalLevels", "100;100;;100;100;100"}, Broken{"Inventory", ""},
        Broken{"Inventory", "Empty"}, Broken{"Inventory", "38"}, Broken{"Inventory", "-1"},
        Broken{"Inventory", "1;;2"}, Broken{"Inventory", "1;2;"}, Broken{"PlayerCharacter", ""},
        Broken{"PlayerCharacter", "male;0"}, Broken{"PlayerCharacter", "male;4;1"},
        Broken{"PlayerCharacter", "male;-1;1"}, Broken{"PlayerCharacter", "male;0;1_0"},
        Broken{"PlayerCharacter", "male;0;1__2"}, Broken{"PlayerCharacter", "male;0;1;2"},
        Broken{"Relations", ""}, Broken{"Relations", "50_0!0_not together!0"},
        Broken{"Relations", "5_6!0_not together!0"}, Broken{"Relations", "5_-6!0_not together!0"},
        Broken{"Relations", "5_0!101_not together!0"}, Broken{"Relations", "5_0!-1_not together!0"},
        Broken{"Relations", "5_0_not together!0"}, Broken{"Relations", "5_0!0!0_not together!0"},
        Broken{"Relations", "5_0!0"}, Broken{"Relations", "5_0!0_x_y"},
        Broken{"Relations", "5_0!0_not together!101"}, Broken{"Relations", "5_0!0_not together"},
        Broken{"Relations", "5_0!0_together!10"}, Broken{"Relations", "5_0!0_together!10!4:13"},
        Broken{"Relations", "5_0!0_maybe"},
        Broken{"Relations", "5_0!0_proposition!2&no params!1&3&2"},
        Broken{"Relations", "5_0!0_proposition!2&no params!1&3&2!6&700!3&no params"},
        Broken{"Relations", "5_0!0_proposition!2&no params!2&no params!6&700"},
        Broken{"Relations", "5_0!0_proposition!7&no params!1&3&2!6&700"},
        Broken{"Relations", "5_0!0_proposition!2&no params!1&3!6&700"},
        Broken{"Relations", "5_0!0_proposition!2&1!1&3&2!6&700"},
        Broken{"Relations", "5_0!0_proposition!2!1&3&2!6&700"},
        Broken{"Relations", "5_0!0_proposition!2&no params!1&3&2!6&no params"},
        Broken{"Relations", "5_0!0_proposition!2&no params!1&3&9!6&700"},
        Broken{"Relations", "5_0!0_not together!0;5_1!0_not together!0"},
        Broken{"Relations", "5_0!0_not together!0;"}, Broken{"Statistics", ""},
        Broken{"Statistics", "empty;empty;0;0"}, Broken{"Statistics", "empty;empty;-1;0;empty"},
        Broken{"Statistics", "empty;empty;0;-3;empty"}, Broken{"Statistics", "3_3;empty;0;0;empty"},
        Broken{"Statistics", "50;empty;0;0;empty"}, Broken{"Statistics", ";empty;0;0;empty"},
        Broken{"Statistics", "empty;empty;0;0;1__2"}, Broken{"Statistics", "empty;empty;x;0;empty"},
        Broken{"Date", ""}, Broken{"Date", "1:9"}, Broken{"Date", "1:25:00"},
        Broken{"Date", "0:9:00"}, Broken{"Events", ""}, Broken{"Events", "party_3_2:19:30"},
        Broken{"Events", "restaurant_3_2:19"}, Broken{"Events", "restaurant__2:19:30"},
        Broken{"Events", "restaurant_3!3_2:19:30"},
        Broken{"Events", "restaurant_1!2!3!4!5!6!7_2:19:30"},
        Broken{"Events", "restaurant_3!50_2:19:30"}, Broken{"Events", "restaurant_3_2:19:30_x"},
        Broken{"CurrentJob", "7"}, Broken{"CurrentJob", "-2"}, Broken{"GameObjectivesAttained", ""},
        Broken{"GameObjectivesAttained", "20"}, Broken{"GameObjectivesAttained", "3;3"},
        Broken{"GameObjectivesAttained", "-1"}, Broken{"CurrentCar", "-1"},
        Broken{"CurrentCar", "99"}));

// Values the game never writes but has always read leniently: the save loads.
TEST_F(SaveFormatTest, LenientReadingsLoad) {
    // A value that is accepted though the game wouldn't write it, and the form it takes in the
    // next save. A fourth date field is dropped, an unknown romance word with a level becomes "not
    // together", and an unknown gender becomes male. The long inventory is kept whole.
    struct Case {
        const char* key;
        const char* value;
        const char* writtenBack;  // what a save writes after loading it
    } cases[] = {
        {"Date", "5:10:30:99", "5:10:30"},
        {"Date", "2000000:0:7", "2000000:0:7"},
        {"Relations", "5_2!40_maybe!35", "5_2!40_not together!35"},
        {"Relations", "5_2!40_together!35!4:13:27:1", "5_2!40_together!35!4:13:27"},
        {"PlayerCharacter", "other;0;1_1_1_1_1_1_1_1_1_2", "male;0;1_1_1_1_1_1_1_1_1_2"},
        {"Inventory", "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0",
         "0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0;0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        Engine::MemoryStore store;
        KorvaniTest::ResetGameData();
        // Starts from a valid save of the empty game, so the one key replaced next is the only
        // unusual value.
        GameData::Save(store);
        store.SetString(c.key, c.value);
        ASSERT_NO_THROW(GameData::Initialize(store));
        // A second, empty store, so the text compared is surely the one just written and not the
        // input left over.
        Engine::MemoryStore again;
        GameData::Save(again);
        EXPECT_EQ(again.GetString(c.key), c.writtenBack);
    }
}

TEST_F(SaveFormatTest, AnInventoryOverCapacityTakesNothingNewUntilBelowIt) {
    const auto& catalogue = KorvaniTest::Publish();
    G::Inventory inventory;
    // Filled directly to one above capacity, as a loaded save may be.
    inventory.articles.assign(static_cast<std::size_t>(catalogue.containerSize + 1),
                              catalogue.foodArticles.at(0));
    EXPECT_TRUE(inventory.IsFull(catalogue.containerSize));
    inventory.articles.pop_back();
    // Now exactly at capacity, which counts as full; one more has to go before there is room.
    EXPECT_TRUE(inventory.IsFull(catalogue.containerSize));
    inventory.articles.pop_back();
    EXPECT_FALSE(inventory.IsFull(catalogue.containerSize));
}

// A check across two keys: each text is valid by itself, but guest 17 of the event isn't among the
// relations. The error is reported for the events and not for the relations.
TEST_F(SaveFormatTest, EveryGuestNeedsARelation) {
    Engine::MemoryStore store;
    GameData::WriteNewGame(store, Look());
    store.SetString("Relations", "3_0!0_not together!0");
    store.SetString("Events", "restaurant_3!17_2:19:30");
    try {
        GameData::Initialize(store);
        FAIL();
    } catch (const SaveFormatError& e) {
        EXPECT_EQ(e.Key(), "Events");
        EXPECT_NE(e.Detail().find("guest 17 has no relation"), std::string::npos) << e.Detail();
    }
    // A relation of any kind is enough, even one with negative stars.
    store.SetString("Relations", "3_0!0_not together!0;17_-2!5_not together!0");
    GameData::Initialize(store);
    EXPECT_EQ(GameData::events.size(), 1u);
}

TEST_F(SaveFormatTest, MissingKeyIsAnErrorNamingIt) {
    Engine::MemoryStore store;
    GameData::WriteNewGame(store, Look());
    // Filled from the complete store with one key left out, since the loop copies the rest.
    Engine::MemoryStore partial;
    for (const auto& [key, value] : store.Values()) {
        if (key != "CurrentJob") {
            std::visit(
                [&, k = key](const auto& v) {
                    // A stored value is either a text or an integer. The type is chosen at compile
                    // time, after removing const and the reference, so that each value is copied
                    // with its own kind.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) {
                        partial.SetString(k, v);
                    } else {
                        partial.SetInt(k, v);
                    }
                },
                value);
        }
    }
    try {
        GameData::Initialize(partial);
        FAIL();
    } catch (const SaveFormatError& e) {
        // An absent job is an error and isn't read as -1, the value for no job.
        EXPECT_EQ(e.Key(), "CurrentJob");
    }
}

TEST_F(SaveFormatTest, WrongKindIsAStoreErrorAndChangesNothing) {
    Engine::MemoryStore store;
    GameData::WriteNewGame(store, Look());
    // The text has a valid amount, but the key must hold an integer. The store reports this
    // itself, hence a StoreError and not a SaveFormatError.
    store.SetString("Money", "350");
    // Another game in memory, so a partial load would be noticed at the end.
    KorvaniTest::MakeRichState(1);
    const auto before = GameData::Encode();
    try {
        GameData::Initialize(store);
        FAIL();
    } catch (const Engine::StoreError& e) {
        EXPECT_EQ(e.Key(), "Money");
    }
    EXPECT_EQ(GameData::Encode(), before);
}

// Indices and references mean nothing without a catalogue, so both loading and saving stop with a
// logic_error, which marks a wrong order of calls and not a bad save.
TEST_F(SaveFormatTest, WithoutCatalogueIsALogicError) {
    Engine::MemoryStore store;
    G::GameParams::gameParams.reset();
    EXPECT_THROW(GameData::Initialize(store), std::logic_error);
    EXPECT_THROW(GameData::Save(store), std::logic_error);
    // Puts a catalogue back before TearDown and the following tests run.
    KorvaniTest::Publish();
}

}  // namespace
