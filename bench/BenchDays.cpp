// A day's services in the house: one frame of house logic while an outing runs (its panel and
// instruction refreshed each second) and the job reminder counts down, the hub button shown.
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
#include "House/HouseScene.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

namespace {

namespace G = Korvani::General;

constexpr double kFrame = 1.0 / 60.0;
// Frames between two returns to the starting minute, so that the reminder stays shown and the
// outing's first step never runs out.
constexpr int kFramesPerRound = 600;

const G::KVDate kStart(2, 8, 0);  // a Tuesday, an hour before the cashier's shift

void StartOfTheRound() {
    G::GameData::currDate = kStart;
    if (auto& running = G::SceneParams::allScenes.occuringEvent)
        running->minLeft = 30;
}

std::unique_ptr<Engine::Runtime> HouseWithADay() {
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
    state.currentJob = catalogue.jobs.at(0);
    for (int i = 0; i < 2; ++i)
        state.relations.push_back(std::make_shared<G::Relation>(catalogue.NPCs.at(i)));
    state.events.push_back(std::make_shared<G::KVEvent>(
        G::KVEvent::kRestaurant,
        std::vector<std::shared_ptr<const G::NPC>>{catalogue.NPCs.at(0), catalogue.NPCs.at(1)},
        kStart));
    G::GameData::Assign(std::move(state));
    G::SceneParams::ResetForLoadedGame();
    G::SceneParams::allScenes.sleptOrWorkedOrDied = false;
    rt->scenes.Register("House", [](Engine::Scene& scene) {
        Korvani::House::BuildHouseScene(scene, *KorvaniTest::Content()->house);
    });
    rt->scenes.Register("City", [](Engine::Scene&) {});
    return rt;
}

void BM_HouseFrameWithEventAndReminder(benchmark::State& state) {
    auto rt = HouseWithADay();
    rt->scenes.LoadNow("House");
    for (int i = 0; i < 120; ++i)
        rt->Frame(kFrame);  // the reminder up, the panel filled
    if (!G::SceneParams::allScenes.occuringEvent)
        state.SkipWithError("the outing did not start");
    int frames = 0;
    for (auto _ : state) {
        if (++frames == kFramesPerRound) {
            state.PauseTiming();
            frames = 0;
            StartOfTheRound();
            state.ResumeTiming();
        }
        rt->Frame(kFrame);
    }
    benchmark::DoNotOptimize(G::GameData::currDate);
}
BENCHMARK(BM_HouseFrameWithEventAndReminder)->Unit(benchmark::kMicrosecond);

}  // namespace
