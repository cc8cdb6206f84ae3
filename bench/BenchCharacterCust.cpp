// Character creation: setting up the "CharacterCust" scene (build and first frame), reading the
// character kit, and rebuilding the player's figure from a stored look.
#include <benchmark/benchmark.h>

#include <memory>

#include "game/GameTestSupport.h"

#include "CharacterCust/CharacterCustScene.h"
#include "CharacterCust/CharacterCustUtils.h"
#include "CharacterCust/CharacterModelLibrary.h"
#include "General/ContentPaths.h"
#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/SceneParams.h"
#include "engine/MemoryStore.h"
#include "engine/Runtime.h"

namespace {

namespace CC = Korvani::CharacterCust;
namespace G = Korvani::General;

// A runtime with the catalogue published and the kit read, as after the main menu.
std::unique_ptr<Engine::Runtime> Prepared() {
    auto rt = std::make_unique<Engine::Runtime>();
    rt->SetStore(std::make_unique<Engine::MemoryStore>());
    KorvaniTest::Publish();
    CC::CharacterCustUtils::Initialize();
    // Called only for its side effect: the kit is read here, before timing starts, so no measured
    // pass pays for the first read.
    KorvaniTest::Models();
    rt->scenes.Register("CharacterCust", &CC::BuildCharacterCustScene);
    // A scene with nothing in it, so that BM_CreateCharacter has an active scene without the
    // objects of character creation.
    rt->scenes.Register("Empty", [](Engine::Scene&) {});
    return rt;
}

void BM_CharacterCustSetUp(benchmark::State& state) {
    auto rt = Prepared();
    G::SceneParams::characterCust = {G::Gender::Female, false};
    for (auto _ : state) {
        // The first pass loads with no scene active, later ones over the scene the pass before
        // left.
        rt->scenes.LoadNow("CharacterCust");
        rt->Frame(Engine::Time::kVirtualFrame);
        benchmark::DoNotOptimize(rt->scenes.Active());
    }
}
BENCHMARK(BM_CharacterCustSetUp)->Unit(benchmark::kMillisecond);

void BM_CharacterKitLoad(benchmark::State& state) {
    for (auto _ : state) {
        // The library lives for one pass, so its destruction is timed along with the load.
        auto library = CC::CharacterModelLibrary::Load(G::ContentDir());
        benchmark::DoNotOptimize(&library);
    }
}
BENCHMARK(BM_CharacterKitLoad)->Unit(benchmark::kMillisecond);

void BM_CreateCharacter(benchmark::State& state) {
    auto rt = Prepared();
    rt->scenes.LoadNow("Empty");
    const auto& model =
        KorvaniTest::Models().Template(G::GameParams::gameParams->malesTemplates.at(0));
    // The look comes from a template and is stored once, before the loop; CreateCharacter takes no
    // arguments and reads it from GameData.
    const auto numbers = CC::CharacterCustUtils::GetCustItemNumbers(model);
    G::GameData::characterCust = {G::Gender::Male, 0, {numbers.begin(), numbers.end()}};
    for (auto _ : state) {
        Engine::GameObject& figure = G::GeneralUtils::CreateCharacter();
        // No Frame runs in this loop, so EndOfFrame is called by hand to finish the removal;
        // otherwise figures would pile up from pass to pass. Both calls are timed.
        Engine::Destroy(&figure);
        rt->scenes.EndOfFrame();
    }
}
BENCHMARK(BM_CreateCharacter)->Unit(benchmark::kMicrosecond);

}  // namespace
