#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CharacterCust/CharacterCustData.h"
#include "General/Car.h"
#include "General/FundamentalLevels.h"
#include "General/GameObjective.h"
#include "General/GameState.h"
#include "General/Inventory.h"
#include "General/Job.h"
#include "General/KVDate.h"
#include "General/KVEvent.h"
#include "General/Relation.h"
#include "General/SavedGame.h"
#include "General/Statistics.h"

namespace Engine {
class KeyValueStore;
}

namespace Korvani::General {

class GameParamsContainer;

// The running game: static, read and changed directly by every scene. The store is
// passed in; the engine owns it. All three operations need the published catalogue
// (GameParams::gameParams) and throw std::logic_error without one.
class GameData {
  public:
    static std::int32_t money;
    static std::string playerHouse;
    static FundamentalLevels fundamentalLevels;
    static Inventory inventory;
    static CharacterCust::CharacterCustData characterCust;
    static std::vector<std::shared_ptr<Relation>> relations;
    static Statistics statistics;
    static KVDate currDate;
    static std::vector<std::shared_ptr<KVEvent>> events;
    static std::shared_ptr<const Job> currentJob;  // null: no job
    static std::vector<std::shared_ptr<const GameObjective>> attainedGameObjectives;
    static std::shared_ptr<const Car> currentCar;
    // The catalogue the game in memory was loaded with, whose tables its references point into;
    // null when the game was assigned whole. Kept so that the game can still be encoded after
    // the main menu has published a new catalogue (the test driver's `state`).
    static std::shared_ptr<const GameParamsContainer> loadedCatalogue;

    // Loads the whole state. Builds it aside and takes it over only when every key decoded:
    // on SaveFormatError (malformed or missing value) or StoreError the game in memory is as
    // it was.
    static void Initialize(Engine::KeyValueStore& store);
    // Writes the twelve saved keys in one transaction. Refuses (SaveFormatError, nothing
    // written) a state whose encoding would not load back.
    static void Save(Engine::KeyValueStore& store);
    // The same through a given catalogue.
    static void Save(Engine::KeyValueStore& store, const GameParamsContainer& catalogue);
    // The new-game values with this look, "PlayingSession" = "true" last, all in
    // one transaction. Does not load them: call Initialize after it.
    static void WriteNewGame(Engine::KeyValueStore& store,
                             const CharacterCust::CharacterCustData& look);

    // The values Save would write, without writing them.
    static SavedGame Encode();
    static SavedGame Encode(const GameParamsContainer& catalogue);
    // The new-game values (PlayingSession aside).
    static SavedGame NewGameValues(const CharacterCust::CharacterCustData& look,
                                   const GameParamsContainer& catalogue);
    // Takes over a whole state at once (no exception); its references are the published
    // catalogue's (loadedCatalogue null).
    static void Assign(GameState&& state) noexcept;
};

}  // namespace Korvani::General
