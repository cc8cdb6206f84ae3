// The town: the car's itinerary across the whole town (once per trip), and building the town's
// static world into a scene (once per city scene start).
#include <benchmark/benchmark.h>

#include <algorithm>

#include "City/RoadNetwork.h"
#include "City/TownBuilder.h"
#include "City/TownContent.h"
#include "General/ContentPaths.h"
#include "engine/Runtime.h"
#include "game/city/TownTestContent.h"

namespace {

using Korvani::City::RoadNetwork;

const Korvani::City::TownContent& Town() {
    static const auto town = Korvani::City::TownContent::Load(Korvani::General::ContentDir());
    return town;
}

// From the westernmost house to the car shop at the town's east end: the longest trip.
void BM_TownItineraryAcrossTown(benchmark::State& state) {
    const CityTest::TownNetwork network(Town());
    const auto& houses = Town().NPCsHouses;
    const auto west =
        std::min_element(houses.begin(), houses.end(),
                         [](const auto& a, const auto& b) { return a.position.x < b.position.x; });
    const auto start = RoadNetwork::GetNearestRoadSegment(network.nodes, west->position);
    const Engine::Vec2 dest = Town().Named("AutoMachine").position;
    for (auto _ : state)
        benchmark::DoNotOptimize(RoadNetwork::GetItinerary(network.nodes, start, dest));
    state.counters["nodes"] = static_cast<double>(network.nodes.size());
}
BENCHMARK(BM_TownItineraryAcrossTown)->Unit(benchmark::kMicrosecond);

void BM_TownBuild(benchmark::State& state) {
    Engine::Runtime rt;
    rt.scenes.Register("Town", [](Engine::Scene& scene) {
        benchmark::DoNotOptimize(Korvani::City::TownBuilder::Build(scene, Town()));
    });
    Town();
    for (auto _ : state)
        rt.scenes.LoadNow("Town");
}
BENCHMARK(BM_TownBuild)->Unit(benchmark::kMillisecond);

void BM_TownContentLoad(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(Korvani::City::TownContent::Load(Korvani::General::ContentDir()));
}
BENCHMARK(BM_TownContentLoad)->Unit(benchmark::kMillisecond);

}  // namespace
