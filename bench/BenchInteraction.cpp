// The interaction panel of a partner open in a townsperson's house: every frame the partner bar
// drains and the panel is rebuilt. One frame of house logic with the panel open, and the panel's
// rebuild alone.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/GameTestSupport.h"

#include "CharacterCust/CharacterCustData.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GameState.h"
#include "General/InteractionMgr.h"
#include "General/SaveFormat.h"
#include "General/SceneParams.h"
#include "House/HouseManager.h"
#include "House/HouseScene.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

namespace {

namespace G = Korvani::General;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kHost = 7;

// A runtime in townsperson 7's house, the player's partner, with the panel open.
struct PanelOpen {
    PanelOpen() {
        rt.SetStore(std::make_unique<Engine::MemoryStore>());
        rt.Store().SetString("NPCsHouses", "1;2;3;1;2;3;1;2");
        KorvaniTest::Publish();
        Korvani::CharacterCust::CharacterCustUtils::Initialize();
        G::GameState state;
        state.money = 350;
        state.playerHouse = G::GameParams::gameParams->GetPlayerInitialHouse();
        state.characterCust =
            Korvani::CharacterCust::CharacterCustData::FromString("male;0;1_1_1_1_1_1_1_1_2");
        state.currDate = G::KVDate(1, 9, 0);
        state.currentCar = G::GameParams::gameParams->cars.at(1);
        // 50 relations, the host's a partner's halfway down the list
        std::string relations;
        for (int i = 0; i < 50; ++i) {
            relations += (i ? ";" : "") + std::to_string(i) +
                         (i == kHost ? "_3!60_together!90!1:9:0" : "_1!20_not together!10");
        }
        state.relations = G::SaveFormat::DecodeRelations(relations, *G::GameParams::gameParams);
        G::GameData::Assign(std::move(state));
        G::SceneParams::ResetForLoadedGame();
        G::SceneParams::house.idHouse = kHost;
        rt.scenes.Register("House", [](Engine::Scene& scene) {
            Korvani::House::BuildHouseScene(scene, *KorvaniTest::Content()->house);
        });
        rt.scenes.Register("City", [](Engine::Scene&) {});
        rt.scenes.LoadNow("House");
        rt.Frame(kFrame);
        Engine::Scene& scene = *rt.scenes.Active();
        manager = scene.Find("House Manager")->GetComponent<Korvani::House::HouseManager>();
        host = scene.Find(G::GameParams::gameParams->NPCs.at(kHost)->name);
        manager->ClickedOnNPC(*host);
        manager->interactionMgr->friendPanel = false;  // the romance view, with its six buttons
        rt.Frame(kFrame);
    }
    Engine::Runtime rt;
    Korvani::House::HouseManager* manager = nullptr;
    Engine::GameObject* host = nullptr;
};

void BM_HouseFramePartnerPanelOpen(benchmark::State& state) {
    PanelOpen open;
    for (auto _ : state)
        open.rt.Frame(kFrame);
    benchmark::DoNotOptimize(G::GameData::relations);
}
BENCHMARK(BM_HouseFramePartnerPanelOpen)->Unit(benchmark::kMicrosecond);

void BM_InteractionPanelRebuild(benchmark::State& state) {
    PanelOpen open;
    G::InteractionMgr& interactions = *open.manager->interactionMgr;
    for (auto _ : state)
        interactions.UpdateInteractionPanel(*open.host);
}
BENCHMARK(BM_InteractionPanelRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace
