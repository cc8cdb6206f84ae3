// The whole load: a MemoryStore filled from the input (each key present or not, of either kind),
// then GameData::Initialize. A load that succeeds must save and load back to the same texts; a
// load that fails must leave GameData as it was.
#include <fuzzer/FuzzedDataProvider.h>

#include "FuzzSupport.h"
#include "engine/MemoryStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace KorvaniFuzz;
    const auto& c = Catalogue();
    // Built once and shared by every input: it seeds the known game below and supplies the valid
    // text for each text key.
    static const G::SavedGame newGame = [&] {
        Korvani::CharacterCust::CharacterCustData look;
        look.itemsNumbers = {1};
        return G::GameData::NewGameValues(look, c);
    }();
    // A known game in memory before each load.
    static Engine::MemoryStore seed;
    static bool seeded = false;
    if (!seeded) {
        G::SaveFormat::Write(seed, newGame);
        seeded = true;
    }
    // GameData is global and still holds what the previous input loaded, so it is put back to the
    // known game before the snapshot that failed loads are compared with.
    G::GameData::Initialize(seed);
    const G::SavedGame before = G::GameData::Encode();

    // Once the input runs out the provider returns the lowest value of a range, which is case 0
    // below: an empty input leaves every key missing.
    FuzzedDataProvider in(data, size);
    Engine::MemoryStore store;
    const char* textKeys[] = {"PlayerHouse",
                              "FundamentalLevels",
                              "Inventory",
                              "PlayerCharacter",
                              "Relations",
                              "Statistics",
                              "Date",
                              "Events",
                              "GameObjectivesAttained"};
    const char* intKeys[] = {"Money", "CurrentJob", "CurrentCar"};
    // Paired with textKeys by index, so both lists must keep the same order and the length of 9
    // that the loop uses.
    const std::string defaults[] = {newGame.playerHouse,
                                    newGame.fundamentalLevels,
                                    newGame.inventory,
                                    newGame.playerCharacter,
                                    newGame.relations,
                                    newGame.statistics,
                                    newGame.date,
                                    newGame.events,
                                    newGame.gameObjectivesAttained};
    for (std::size_t i = 0; i < 9; ++i) {
        switch (in.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                break;  // missing
            case 1:
                store.SetInt(textKeys[i], in.ConsumeIntegral<std::int32_t>());
                break;  // wrong kind
            case 2:
                store.SetString(textKeys[i], defaults[i]);
                break;
            // Draws 3, 4 and 5 land here, so half the range goes to arbitrary text.
            default:
                store.SetString(textKeys[i], in.ConsumeRandomLengthString(400));
                break;
        }
    }
    for (const char* key : intKeys) {
        switch (in.ConsumeIntegralInRange<int>(0, 4)) {
            case 0:
                break;
            case 1:
                store.SetString(key, in.ConsumeRandomLengthString(8));
                break;
            case 2:
                // Small values around zero, which a draw over the whole 32-bit range would seldom
                // hit.
                store.SetInt(key, in.ConsumeIntegralInRange<std::int32_t>(-2, 8));
                break;
            default:
                store.SetInt(key, in.ConsumeIntegral<std::int32_t>());
                break;
        }
    }
    try {
        // Only the two errors caught below count as a refusal; any other exception escapes and
        // ends the run as a crash.
        G::GameData::Initialize(store);
    } catch (const G::SaveFormatError&) {
        if (!(G::GameData::Encode() == before)) {
            std::abort();  // a failed load changed the game
        }
        return 0;
    } catch (const Engine::StoreError&) {
        if (!(G::GameData::Encode() == before)) {
            std::abort();
        }
        return 0;
    }
    // The reference is the game as encoded after loading, not the input texts, because an accepted
    // text may be written back in another form.
    const G::SavedGame loaded = G::GameData::Encode();
    Engine::MemoryStore again;
    G::GameData::Save(again);
    G::GameData::Initialize(again);
    if (!(G::GameData::Encode() == loaded)) {
        std::abort();
    }
    return 0;
}
