// The city scene: setting up "City" (the town's world built, the controller wired, the player
// placed in front of his house, the 25 townspeople in the streets), one frame of city logic while
// the car drives across town, and one with a partner's interaction panel open in the street.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/GameTestSupport.h"

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "City/CityMgr.h"
#include "City/CityScene.h"
#include "City/NPCBehaviour.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GameState.h"
#include "General/InteractionMgr.h"
#include "General/SaveFormat.h"
#include "General/SceneParams.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

namespace {

namespace G = Korvani::General;

constexpr double kFrame = 1.0 / 60.0;

// A runtime after the main menu: catalogue published, a new game loaded, the player leaving home.
std::unique_ptr<Engine::Runtime> Prepared() {
    auto rt = std::make_unique<Engine::Runtime>();
    rt->SetStore(std::make_unique<Engine::MemoryStore>());
    KorvaniTest::Publish();
    Korvani::CharacterCust::CharacterCustUtils::Initialize();
    G::GameState state;
    state.money = 350;
    state.playerHouse = G::GameParams::gameParams->GetPlayerInitialHouse();
    state.characterCust =
        Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
    state.currDate = G::KVDate(1, 9, 0);
    state.currentCar = G::GameParams::gameParams->cars.at(1);
    G::GameData::Assign(std::move(state));
    G::SceneParams::ResetForLoadedGame();
    G::SceneParams::city = {};
    rt->scenes.Register("City", [](Engine::Scene& scene) {
        Korvani::City::BuildCityScene(scene, *KorvaniTest::Content()->town);
    });
    return rt;
}

void BM_CitySetUp(benchmark::State& state) {
    auto rt = Prepared();
    rt->scenes.LoadNow("City");  // content and figures read once, as in a running game
    for (auto _ : state) {
        rt->scenes.LoadNow("City");
        benchmark::DoNotOptimize(rt->scenes.Active());
    }
}
BENCHMARK(BM_CitySetUp)->Unit(benchmark::kMillisecond);

// One frame of the city while the car drives between the player's house and townsperson 0's,
// 170 units west; each arrival's window is closed and the car sets off back.
void BM_CityFrameDriving(benchmark::State& state) {
    auto rt = Prepared();
    rt->scenes.LoadNow("City");
    rt->Frame(kFrame);
    auto& city = *rt->scenes.Active()->Find("City Mgr")->GetComponent<Korvani::City::CityMgr>();
    Engine::GameObject& home = *city.playerHouse;
    Engine::GameObject& far = *city.NPCsHouses.front();
    bool out = false;
    for (auto _ : state) {
        if (!city.IsDriving()) {
            city.CloseBuildingWindow();
            out = !out;
            city.GoTo(out ? far : home);
        }
        rt->Frame(kFrame);
    }
}
BENCHMARK(BM_CityFrameDriving)->Unit(benchmark::kMicrosecond);

// One frame of the city with the romance view of a partner's panel open over a street
// townsperson (the bar drains and the panel is brought up to date every frame); 50 relations,
// the partner's halfway down the list.
void BM_CityFramePartnerPanelOpen(benchmark::State& state) {
    auto rt = Prepared();
    rt->scenes.LoadNow("City");
    rt->Frame(kFrame);
    auto& city = *rt->scenes.Active()->Find("City Mgr")->GetComponent<Korvani::City::CityMgr>();
    Engine::GameObject& figure = *city.NPCs.at(12);
    const int partner = G::GameParams::gameParams->IndexOf(
        figure.GetComponent<Korvani::City::NPCBehaviour>()->theNPC.get());
    std::string relations;
    for (int i = 0; i < 50; ++i) {
        relations += (i ? ";" : "") + std::to_string(i) +
                     (i == partner ? "_3!60_together!90!1:9:0" : "_1!20_not together!10");
    }
    G::GameData::relations = G::SaveFormat::DecodeRelations(relations, *G::GameParams::gameParams);
    city.interactionMgr->ShowInteractionPanelFor(figure);
    city.interactionMgr->friendPanel = false;
    rt->Frame(kFrame);
    for (auto _ : state)
        rt->Frame(kFrame);
    benchmark::DoNotOptimize(G::GameData::relations);
}
BENCHMARK(BM_CityFramePartnerPanelOpen)->Unit(benchmark::kMicrosecond);

// A whole game day in town (1440 s at 60 frames a second, clock and needs running): the car
// drives to and fro across the town as above, the window at each end closed.
void BM_CityGameDay(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto rt = Prepared();
        rt->scenes.LoadNow("City");
        rt->Frame(kFrame);
        const auto cityRef =
            rt->scenes.Active()->Find("City Mgr")->GetComponentRef<Korvani::City::CityMgr>();
        bool out = false;
        state.ResumeTiming();
        for (int i = 0; i < 1440 * 60; ++i) {
            Korvani::City::CityMgr* city = cityRef.Get();
            if (city == nullptr) {
                state.SkipWithError("the day left the town");
                break;
            }
            if (!city->IsDriving()) {
                city->CloseBuildingWindow();
                out = !out;
                city->GoTo(out ? *city->NPCsHouses.front() : *city->playerHouse);
            }
            rt->Frame(kFrame);
        }
        benchmark::DoNotOptimize(G::GameData::currDate);
    }
}
BENCHMARK(BM_CityGameDay)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
