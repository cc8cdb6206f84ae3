// House building mode: setting up "HouseBuilding" on the largest configuration (22 floor pieces,
// the largest layout's articles, the grid, the shop's 93 slots and the menus), and one frame of
// game logic while the player drags a copy across the floor.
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
#include "House/HouseContent.h"
#include "HouseBuilding/HBManager.h"
#include "HouseBuilding/HBScene.h"
#include "HouseBuilding/HouseArticlePool.h"
#include "engine/Camera.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

namespace {

namespace G = Korvani::General;

constexpr double kFrame = 1.0 / 60.0;

// Configuration 4 furnished with the largest template layout's articles.
std::string LargestHouse() {
    KorvaniTest::Publish();
    const std::string t3 = G::GameParams::gameParams->GetNPCHouse3();
    std::string layout = "4";
    for (int i = 0; i < 22; ++i)
        layout += ";0";
    std::size_t at = 0;
    for (int i = 0; i < 17; ++i)
        at = t3.find(';', at) + 1;  // past "3" and its 16 floors
    return layout + ";" + t3.substr(at);
}

std::unique_ptr<Engine::Runtime> Prepared() {
    auto rt = std::make_unique<Engine::Runtime>();
    rt->SetStore(std::make_unique<Engine::MemoryStore>());
    KorvaniTest::Publish();
    Korvani::CharacterCust::CharacterCustUtils::Initialize();
    G::GameState state;
    state.money = 100000;
    state.playerHouse = LargestHouse();
    state.characterCust =
        Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
    state.currDate = G::KVDate(1, 9, 0);
    state.currentCar = G::GameParams::gameParams->cars.at(1);
    G::GameData::Assign(std::move(state));
    G::SceneParams::ResetForLoadedGame();
    rt->scenes.Register("HouseBuilding", [](Engine::Scene& scene) {
        Korvani::HouseBuilding::BuildHouseBuildingScene(scene, *KorvaniTest::Content()->house);
    });
    return rt;
}

void BM_HouseBuildingSetUpLargestConfiguration(benchmark::State& state) {
    auto rt = Prepared();
    rt->scenes.LoadNow("HouseBuilding");  // content read once, as in a running game
    for (auto _ : state) {
        rt->scenes.LoadNow("HouseBuilding");
        rt->Frame(kFrame);
        benchmark::DoNotOptimize(rt->scenes.Active());
    }
}
BENCHMARK(BM_HouseBuildingSetUpLargestConfiguration)->Unit(benchmark::kMillisecond);

// The finger held on the floor, moving one cell every frame across the living room, a 2 x 4
// double bed following it with its footprint highlight.
void BM_HouseBuildingFrameDraggingACopy(benchmark::State& state) {
    auto rt = Prepared();
    rt->scenes.LoadNow("HouseBuilding");
    rt->Frame(kFrame);
    auto& manager = *rt->scenes.Active()
                         ->Find("House Building Manager")
                         ->GetComponent<Korvani::HouseBuilding::HBManager>();
    manager.SelectArticle(5);
    manager.StartPlacing();
    const Engine::Camera& camera = *Engine::Camera::Main(*rt->scenes.Active());
    const auto screenOf = [&camera](float x, float z) {
        const Engine::Vec3 s = camera.WorldToScreenPoint({x, 0, z});
        return Engine::Vec2{s.x, s.y};
    };
    rt->input.PressPointer(screenOf(-8, 3));
    rt->Frame(kFrame);
    int step = 0;
    for (auto _ : state) {
        const float x = -9.0f + 0.5f * static_cast<float>(step++ % 12);
        rt->input.MovePointer(screenOf(x, 3.2f));
        rt->Frame(kFrame);
    }
    benchmark::DoNotOptimize(manager.cellHit);
}
BENCHMARK(BM_HouseBuildingFrameDraggingACopy)->Unit(benchmark::kMicrosecond);

}  // namespace
