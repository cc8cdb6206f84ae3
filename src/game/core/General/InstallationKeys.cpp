/*
 * Draws the town's house plan and writes it, with two flags, as text into the store it is given.
 */
#include "General/InstallationKeys.h"

#include "General/GameParamsContainer.h"
#include "General/SavedGame.h"
#include "engine/KeyValueStore.h"
#include "engine/Random.h"
#include "engine/Runtime.h"

namespace Korvani::General {

std::string InstallationKeys::GenerateNPCsHouses(Engine::Random& random) {
    std::string plan;
    for (std::size_t i = 0; i < GameParamsContainer::kNNPCs; ++i) {
        // The separator goes before each entry but the first, so none trails: draws of 2, 1 and 3
        // give "2;1;3".
        if (i > 0)
            plan += ';';
        plan += std::to_string(random.Range(1, 3));
    }
    return plan;
}

void InstallationKeys::WriteIntoFreshStore(Engine::KeyValueStore& store) {
    store.SetString(SavedGame::kPrivacyAccepted, "true");
    store.SetString(SavedGame::kPlayingSession, "true");
    store.SetString(SavedGame::kNPCsHouses, GenerateNPCsHouses(Engine::Runtime::Instance().random));
}

}  // namespace Korvani::General
