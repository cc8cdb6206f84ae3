#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "CharacterCust/CharacterCustData.h"
#include "General/FundamentalLevels.h"
#include "General/GameState.h"
#include "General/Inventory.h"
#include "General/KVEvent.h"
#include "General/Relation.h"
#include "General/SavedGame.h"
#include "General/Statistics.h"

namespace Engine {
class KeyValueStore;
}

namespace Korvani::General {

class GameParamsContainer;

// The saved game's encodings, byte for byte. Decoders resolve indices against a catalogue and
// throw SaveFormatError on any malformed text (the key is attached by Decode(SavedGame));
// encoders throw std::logic_error for a reference that is not in the catalogue.
class SaveFormat {
  public:
    // --- store <-> SavedGame ---
    // Reads the twelve keys; a key that is absent is a SaveFormatError, a value of the wrong
    // kind the store's StoreError.
    static SavedGame Read(const Engine::KeyValueStore& store);
    // Writes the twelve keys in save order in one transaction.
    static void Write(Engine::KeyValueStore& store, const SavedGame& saved);

    // --- SavedGame <-> state ---
    static GameState Decode(const SavedGame& saved, const GameParamsContainer& catalogue);

    // --- one value each ---
    static std::string DecodePlayerHouse(std::string_view text);

    static std::string EncodeFundamentalLevels(const FundamentalLevels& levels);
    static FundamentalLevels DecodeFundamentalLevels(std::string_view text);

    static std::string EncodeInventory(const Inventory& inventory);
    static Inventory DecodeInventory(std::string_view text, const GameParamsContainer& catalogue);

    static std::string EncodePlayerCharacter(const CharacterCust::CharacterCustData& look);
    static CharacterCust::CharacterCustData DecodePlayerCharacter(
        std::string_view text, const GameParamsContainer& catalogue);

    static std::string EncodeRelations(const std::vector<std::shared_ptr<Relation>>& relations,
                                       const GameParamsContainer& catalogue);
    static std::vector<std::shared_ptr<Relation>> DecodeRelations(
        std::string_view text, const GameParamsContainer& catalogue);

    static std::string EncodeStatistics(const Statistics& statistics,
                                        const GameParamsContainer& catalogue);
    static Statistics DecodeStatistics(std::string_view text, const GameParamsContainer& catalogue);

    static std::string EncodeDate(const KVDate& date) { return date.ToSavedString(); }
    static KVDate DecodeDate(std::string_view text) { return KVDate(text); }

    static std::string EncodeEvents(const std::vector<std::shared_ptr<KVEvent>>& events,
                                    const GameParamsContainer& catalogue);
    static std::vector<std::shared_ptr<KVEvent>> DecodeEvents(std::string_view text,
                                                              const GameParamsContainer& catalogue);

    static std::int32_t EncodeCurrentJob(const std::shared_ptr<const Job>& job,
                                         const GameParamsContainer& catalogue);
    static std::shared_ptr<const Job> DecodeCurrentJob(std::int32_t index,
                                                       const GameParamsContainer& catalogue);

    static std::string EncodeGameObjectives(
        const std::vector<std::shared_ptr<const GameObjective>>& goals,
        const GameParamsContainer& catalogue);
    static std::vector<std::shared_ptr<const GameObjective>> DecodeGameObjectives(
        std::string_view text, const GameParamsContainer& catalogue);

    static std::int32_t EncodeCurrentCar(const std::shared_ptr<const Car>& car,
                                         const GameParamsContainer& catalogue);
    static std::shared_ptr<const Car> DecodeCurrentCar(std::int32_t index,
                                                       const GameParamsContainer& catalogue);

    static constexpr const char* kEmpty = "empty";
};

}  // namespace Korvani::General
