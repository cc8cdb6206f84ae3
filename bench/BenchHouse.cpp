// The house scene: setting up "House" for the largest fixed layout (the house built, articles
// wired, the walkable surface built, the player placed), one frame of house logic with the player
// walking, and one game day (1440 s of house time) simulated headless.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/GameTestSupport.h"

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GameState.h"
#include "General/SceneParams.h"
#include "House/HouseManager.h"
#include "House/HouseScene.h"
#include "engine/MemoryStore.h"
#include "engine/NavAgent.h"
#include "engine/Runtime.h"

namespace {

namespace G = Korvani::General;

constexpr double kFrame = 1.0 / 60.0;

// A runtime after the main menu: catalogue published, a game loaded whose house is `layout`.
std::unique_ptr<Engine::Runtime> Prepared(const std::string& layout) {
    auto rt = std::make_unique<Engine::Runtime>();
    rt->SetStore(std::make_unique<Engine::MemoryStore>());
    KorvaniTest::Publish();
    Korvani::CharacterCust::CharacterCustUtils::Initialize();
    G::GameState state;
    state.money = 350;
    state.playerHouse = layout.empty() ? G::GameParams::gameParams->GetNPCHouse3() : layout;
    state.characterCust =
        Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
    state.currDate = G::KVDate(1, 9, 0);
    state.currentCar = G::GameParams::gameParams->cars.at(1);
    G::GameData::Assign(std::move(state));
    G::SceneParams::ResetForLoadedGame();
    rt->scenes.Register("House", [](Engine::Scene& scene) {
        Korvani::House::BuildHouseScene(scene, *KorvaniTest::Content()->house);
    });
    rt->scenes.Register("City", [](Engine::Scene&) {});
    return rt;
}

void BM_HouseSetUpLargestLayout(benchmark::State& state) {
    auto rt = Prepared("");
    rt->scenes.LoadNow("House");  // content and figures read once, as in a running game
    for (auto _ : state) {
        rt->scenes.LoadNow("House");
        benchmark::DoNotOptimize(rt->scenes.Active());
    }
}
BENCHMARK(BM_HouseSetUpLargestLayout)->Unit(benchmark::kMillisecond);

// The largest configuration (22 floor pieces) furnished with the largest layout's articles.
void BM_HouseSetUpLargestConfiguration(benchmark::State& state) {
    const std::string t3 = [] {
        Prepared("");
        return G::GameParams::gameParams->GetNPCHouse3();
    }();
    std::string layout = "4";
    for (int i = 0; i < 22; ++i)
        layout += ";0";
    std::size_t at = 0;
    for (int i = 0; i < 17; ++i)
        at = t3.find(';', at) + 1;  // past "3" and its 16 floors
    layout += ";" + t3.substr(at);
    auto rt = Prepared(layout);
    rt->scenes.LoadNow("House");
    for (auto _ : state) {
        rt->scenes.LoadNow("House");
        benchmark::DoNotOptimize(rt->scenes.Active());
    }
}
BENCHMARK(BM_HouseSetUpLargestConfiguration)->Unit(benchmark::kMillisecond);

// One frame of the house with the player walking across the living room.
void BM_HouseFrameWalking(benchmark::State& state) {
    auto rt = Prepared("");
    rt->scenes.LoadNow("House");
    auto& manager =
        *rt->scenes.Active()->Find("House Manager")->GetComponent<Korvani::House::HouseManager>();
    bool there = false;
    for (auto _ : state) {
        if (!manager.PlayerAgent()->hasPath()) {
            there = !there;
            manager.PlayerAgent()->SetDestination(there ? Engine::Vec3{-8, 0, 5}
                                                        : Engine::Vec3{-2, 0, -5});
        }
        rt->Frame(kFrame);
    }
}
BENCHMARK(BM_HouseFrameWalking)->Unit(benchmark::kMicrosecond);

// A whole game day of house time: 1440 s at 60 frames per second, clock and needs running.
void BM_HouseGameDay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = Prepared("");
        rt->scenes.LoadNow("House");
        state.ResumeTiming();
        for (int i = 0; i < 1440 * 60; ++i)
            rt->Frame(kFrame);
        benchmark::DoNotOptimize(G::GameData::currDate);
    }
}
BENCHMARK(BM_HouseGameDay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
