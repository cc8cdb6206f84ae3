// A home party in the house: one frame of house logic with six guests standing about (idling at
// their places), and with the six walking across the living room.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/GameTestSupport.h"

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GameState.h"
#include "General/KVEvent.h"
#include "General/SceneParams.h"
#include "House/GuestWalker.h"
#include "House/HouseManager.h"
#include "House/HouseScene.h"
#include "engine/MemoryStore.h"
#include "engine/NavAgent.h"
#include "engine/Runtime.h"

namespace {

namespace G = Korvani::General;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kGuests = 6;
// Serves as both the game's current date and the party's date, so the party is due as soon as the
// house loads.
const G::KVDate kStart(2, 19, 0);

std::unique_ptr<Engine::Runtime> HouseWithAParty() {
    auto rt = std::make_unique<Engine::Runtime>();
    rt->SetStore(std::make_unique<Engine::MemoryStore>());
    const auto& catalogue = KorvaniTest::Publish();
    Korvani::CharacterCust::CharacterCustUtils::Initialize();
    G::GameState state;
    state.money = 350;
    state.playerHouse = catalogue.GetPlayerInitialHouse();
    state.characterCust =
        Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
    state.currDate = kStart;
    state.currentCar = catalogue.cars.at(1);
    std::vector<std::shared_ptr<const G::NPC>> guests;
    for (int i = 0; i < kGuests; ++i) {
        // Each guest gets a relation with the player too; the relation and the guest list share
        // the same catalogue entry.
        state.relations.push_back(std::make_shared<G::Relation>(catalogue.NPCs.at(i)));
        guests.push_back(catalogue.NPCs.at(i));
    }
    state.events.push_back(
        std::make_shared<G::KVEvent>(G::KVEvent::kInviteAtHome, std::move(guests), kStart));
    G::GameData::Assign(std::move(state));
    G::SceneParams::ResetForLoadedGame();
    // Set after ResetForLoadedGame, so that the reset cannot overwrite it.
    G::SceneParams::allScenes.sleptOrWorkedOrDied = false;
    rt->scenes.Register("House", [](Engine::Scene& scene) {
        Korvani::House::BuildHouseScene(scene, *KorvaniTest::Content()->house);
    });
    rt->scenes.Register("City", [](Engine::Scene&) {});
    return rt;
}

// Arg 0: the guests stand about; arg 1: they walk from place to place without a pause.
void BM_HouseFrameSixGuests(benchmark::State& state) {
    auto rt = HouseWithAParty();
    rt->scenes.LoadNow("House");
    auto& manager =
        *rt->scenes.Active()->Find("House Manager")->GetComponent<Korvani::House::HouseManager>();
    // 40 * 60 frames of 1/60 s are 40 s of house time, run before the timed loop so that the
    // arrivals are not measured.
    for (int i = 0; i < 40 * 60; ++i)
        rt->Frame(kFrame);  // all six in and at their places
    // SkipWithError does not leave the function, but the timed loop below then runs no passes.
    if (manager.guestsGO.size() != kGuests)
        state.SkipWithError("the guests did not all come");
    const bool walking = state.range(0) == 1;
    int frames = 0;
    std::size_t next = 0;
    for (auto _ : state) {
        // 600 frames are 10 s of house time, far too short to use up the 200 minutes set here.
        // Topping up this rarely, with the timer paused, keeps its cost out of the result.
        if (++frames == 600) {
            state.PauseTiming();
            frames = 0;
            // The fun never ends here: nobody leaves.
            if (auto& running = G::SceneParams::allScenes.occuringEvent)
                running->minLeft = 200;
            state.ResumeTiming();
        }
        if (walking) {
            for (std::size_t k = 0; k < manager.guestsGO.size(); ++k) {
                Engine::GameObject& guest = *manager.guestsGO[k];
                auto* walker = guest.GetComponent<Korvani::House::GuestWalker>();
                // Only a guest who has arrived gets a new target. next is shared by all guests and
                // grows with each walk given out, so targets keep changing: if all six have
                // arrived on the first pass, k = 0 to 5 go to points 1, 3, 5, 1, 3, 5.
                // NPCsInstPoints must hold at least kGuests points.
                if (walker->Arrived())
                    walker->WalkTo(manager.NPCsInstPoints[(k + ++next) % kGuests], 0);
            }
        }
        rt->Frame(kFrame);
    }
}
BENCHMARK(BM_HouseFrameSixGuests)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
