/*
 * Holds a saved game in its encoded form, between the key-value store and the decoded game state.
 * The key names and the fields follow the same order, and the values are kept as raw text or
 * numbers with no checking at this level.
 */
#pragma once
#include <cstdint>
#include <string>

namespace Korvani::General {

// The twelve saved keys' values exactly as the store holds them, in save order.
struct SavedGame {
    static constexpr const char* kPlayerHouse = "PlayerHouse";
    static constexpr const char* kMoney = "Money";
    static constexpr const char* kFundamentalLevels = "FundamentalLevels";
    static constexpr const char* kInventory = "Inventory";
    static constexpr const char* kPlayerCharacter = "PlayerCharacter";
    static constexpr const char* kRelations = "Relations";
    static constexpr const char* kStatistics = "Statistics";
    static constexpr const char* kDate = "Date";
    static constexpr const char* kEvents = "Events";
    static constexpr const char* kCurrentJob = "CurrentJob";
    static constexpr const char* kGameObjectivesAttained = "GameObjectivesAttained";
    static constexpr const char* kCurrentCar = "CurrentCar";
    // This key and the two after it have no field below, so they take no part in the comparison.
    static constexpr const char* kPlayingSession = "PlayingSession";
    static constexpr const char* kPrivacyAccepted = "PrivacyAccepted";
    static constexpr const char* kNPCsHouses = "NPCsHouses";

    std::string playerHouse;
    std::int32_t money = 0;
    std::string fundamentalLevels;
    std::string inventory;
    std::string playerCharacter;
    std::string relations;
    std::string statistics;
    std::string date;
    std::string events;
    std::int32_t currentJob = -1;
    std::string gameObjectivesAttained;
    std::int32_t currentCar = 0;

    // Compares encoded text, not meaning: two spellings of one value, such as "7" and "07", count
    // as different.
    bool operator==(const SavedGame&) const = default;
};

}  // namespace Korvani::General
