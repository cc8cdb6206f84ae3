#pragma once
#include <string>

namespace Engine {
class KeyValueStore;
class Random;
}  // namespace Engine

namespace Korvani::General {

// The keys written once per installation, at the privacy acceptance: "PrivacyAccepted", the first
// "PlayingSession" and the town's house plan "NPCsHouses" (one entry per townsperson, "1", "2" or
// "3": which of the three townsperson house templates is that townsperson's home).
class InstallationKeys {
  public:
    // The house plan: 50 entries drawn uniformly, joined with ";".
    static std::string GenerateNPCsHouses(Engine::Random& random);
    // Fills a store started afresh (its damaged file set aside), within the first write's own
    // transaction, so that the game written there is found at the next start: the acceptance it
    // was played under, a plan of its own and "PlayingSession" = "true". Only three writes can
    // meet a fresh store: a save and a new game, which stand for a game, and the acceptance,
    // which writes its own "false" afterwards.
    static void WriteIntoFreshStore(Engine::KeyValueStore& store);
};

}  // namespace Korvani::General
