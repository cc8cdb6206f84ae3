/*
 * Moves the running game between memory and the key-value store. Loading decodes the stored values
 * into a separate GameState and hands it to Assign; saving encodes the static fields into a
 * SavedGame, decodes that as a trial and only then writes it. Both directions need a catalogue,
 * because the job, car, goals and the like are shared objects of its tables. A new game goes
 * straight to the store, so memory shows it only after Initialize.
 */
#include "General/GameData.h"

#include <stdexcept>

#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/SaveFormat.h"
#include "General/SaveFormatError.h"
#include "engine/KeyValueStore.h"

namespace Korvani::General {

std::int32_t GameData::money = 0;
std::string GameData::playerHouse;
FundamentalLevels GameData::fundamentalLevels;
Inventory GameData::inventory;
CharacterCust::CharacterCustData GameData::characterCust;
std::vector<std::shared_ptr<Relation>> GameData::relations;
Statistics GameData::statistics;
KVDate GameData::currDate;
std::vector<std::shared_ptr<KVEvent>> GameData::events;
std::shared_ptr<const Job> GameData::currentJob;
std::vector<std::shared_ptr<const GameObjective>> GameData::attainedGameObjectives;
std::shared_ptr<const Car> GameData::currentCar;
std::shared_ptr<const GameParamsContainer> GameData::loadedCatalogue;

namespace {
// The reference is borrowed from the published pointer, so it is good only while that catalogue
// stays alive. The operation name goes into the message, as in "GameData::Save: no catalogue is
// published".
const GameParamsContainer& Catalogue(const char* operation) {
    if (!GameParams::gameParams) {
        throw std::logic_error(std::string("GameData::") + operation +
                               ": no catalogue is published");
    }
    return *GameParams::gameParams;
}
}  // namespace

void GameData::Initialize(Engine::KeyValueStore& store) {
    const GameParamsContainer& catalogue = Catalogue("Initialize");
    // Read and Decode may throw, and both run before any static field changes.
    GameState state = SaveFormat::Decode(SaveFormat::Read(store), catalogue);
    Assign(std::move(state));
    // Must follow Assign, which clears this field: set earlier, the pointer would be lost.
    loadedCatalogue = GameParams::gameParams;
}

SavedGame GameData::Encode() {
    return Encode(Catalogue("Encode"));
}

// The catalogue given must be the one the game's objects came from, since IndexOf compares
// addresses and finds no object of another catalogue.
SavedGame GameData::Encode(const GameParamsContainer& catalogue) {
    SavedGame saved;
    saved.playerHouse = playerHouse;
    saved.money = money;
    saved.fundamentalLevels = SaveFormat::EncodeFundamentalLevels(fundamentalLevels);
    saved.inventory = SaveFormat::EncodeInventory(inventory);
    saved.playerCharacter = SaveFormat::EncodePlayerCharacter(characterCust);
    saved.relations = SaveFormat::EncodeRelations(relations, catalogue);
    saved.statistics = SaveFormat::EncodeStatistics(statistics, catalogue);
    saved.date = SaveFormat::EncodeDate(currDate);
    saved.events = SaveFormat::EncodeEvents(events, catalogue);
    saved.currentJob = SaveFormat::EncodeCurrentJob(currentJob, catalogue);
    saved.gameObjectivesAttained =
        SaveFormat::EncodeGameObjectives(attainedGameObjectives, catalogue);
    saved.currentCar = SaveFormat::EncodeCurrentCar(currentCar, catalogue);
    return saved;
}

void GameData::Save(Engine::KeyValueStore& store) {
    Save(store, Catalogue("Save"));
}

void GameData::Save(Engine::KeyValueStore& store, const GameParamsContainer& catalogue) {
    const SavedGame saved = Encode(catalogue);
    // A save that would not load back would lose the game at the next Continue: check first,
    // and keep the previous save if it fails.
    try {
        // The decoded state is dropped; only whether decoding throws matters.
        SaveFormat::Decode(saved, catalogue);
    } catch (const SaveFormatError& e) {
        throw SaveFormatError(e.Key(),
                              "refusing to save a state that would not load back: " + e.Detail());
    }
    SaveFormat::Write(store, saved);
}

SavedGame GameData::NewGameValues(const CharacterCust::CharacterCustData& look,
                                  const GameParamsContainer& catalogue) {
    SavedGame saved;
    saved.playerHouse = catalogue.GetPlayerInitialHouse();
    // Below 500, the lowest money goal's threshold, so a new game starts with no such goal due.
    saved.money = 350;
    saved.fundamentalLevels = "100;100;100;100;100;100";
    saved.inventory = "empty";
    saved.playerCharacter = look.ToString();
    saved.relations = "empty";
    saved.statistics = "empty;empty;0;0;empty";
    saved.date = "1:9:00";
    saved.events = "empty";
    saved.currentJob = -1;
    saved.gameObjectivesAttained = "empty";
    // A position in the cars table; LoadCars refuses a list too short to hold it.
    saved.currentCar = static_cast<std::int32_t>(GameParamsContainer::kStartingCar);
    return saved;
}

void GameData::WriteNewGame(Engine::KeyValueStore& store,
                            const CharacterCust::CharacterCustData& look) {
    // Built before the transaction opens, so a missing catalogue throws with nothing begun.
    const SavedGame saved = NewGameValues(look, Catalogue("WriteNewGame"));
    Engine::WriteScope scope(store);
    SaveFormat::Write(store, saved);  // nested scope: part of this one transaction
    store.SetString(SavedGame::kPlayingSession, "true");
    scope.Commit();
}

// Being noexcept, it can't stop halfway with an exception and leave a mix of two games.
void GameData::Assign(GameState&& state) noexcept {
    money = state.money;
    playerHouse = std::move(state.playerHouse);
    fundamentalLevels = state.fundamentalLevels;
    inventory = std::move(state.inventory);
    characterCust = std::move(state.characterCust);
    relations = std::move(state.relations);
    statistics = std::move(state.statistics);
    currDate = std::move(state.currDate);
    events = std::move(state.events);
    currentJob = std::move(state.currentJob);
    attainedGameObjectives = std::move(state.attainedGameObjectives);
    currentCar = std::move(state.currentCar);
    loadedCatalogue = nullptr;
}

}  // namespace Korvani::General
