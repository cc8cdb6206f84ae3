// Save and Initialize of a rich state (50 relations, 10 events, 30 articles, 20 goals) on a real
// SqliteStore in a temp dir, with synchronous FULL (the product) and OFF (no fsync: what the
// disk flush costs). Real time, since the flush is waiting, not computing.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../tests/game/GameTestSupport.h"
#include "General/SaveFormat.h"
#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"

namespace {

namespace G = Korvani::General;
namespace fs = std::filesystem;

class TempStoreDir {
  public:
    explicit TempStoreDir(const char* tag)
        : path_(fs::temp_directory_path() /
                ("korvani-bench-" + std::string(tag) + "-" + std::to_string(::getpid()))) {
        fs::remove_all(path_);
    }
    ~TempStoreDir() { fs::remove_all(path_); }
    std::string Str() const { return path_.string(); }

  private:
    fs::path path_;
};

Engine::SqliteStore::Synchronous Sync(const benchmark::State& state) {
    return state.range(0) ? Engine::SqliteStore::Synchronous::Full
                          : Engine::SqliteStore::Synchronous::Off;
}

// SQLite writes nothing (and syncs nothing) for a commit that changes no value, so every
// iteration changes the state as a night does: money, the date, a relation.
void BM_Save(benchmark::State& state) {
    TempStoreDir dir("save");
    Engine::SqliteStore store(dir.Str(), Sync(state));
    KorvaniTest::MakeRichState(1);
    int i = 0;
    for (auto _ : state) {
        ++i;
        G::GameData::money = -1000 - i;
        G::GameData::currDate = G::KVDate(3 + i % 1000, 9, i % 60);
        G::GameData::relations[25]->friendLevel = i % 101;
        G::GameData::Save(store);
    }
    state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=OFF");
}
BENCHMARK(BM_Save)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The store's part alone: one transaction writing twelve keys that all differ from the last
// commit (two whole rich states in turn).
void BM_WriteTwelveChangedKeys(benchmark::State& state) {
    TempStoreDir dir("write");
    Engine::SqliteStore store(dir.Str(), Sync(state));
    KorvaniTest::MakeRichState(1);
    const G::SavedGame a = G::GameData::Encode();
    KorvaniTest::MakeRichState(2);
    const G::SavedGame b = G::GameData::Encode();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        G::SaveFormat::Write(store, flip ? a : b);
    }
    state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=OFF");
}
BENCHMARK(BM_WriteTwelveChangedKeys)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

void BM_Initialize(benchmark::State& state) {
    TempStoreDir dir("load");
    Engine::SqliteStore store(dir.Str(), Sync(state));
    KorvaniTest::MakeRichState(1);
    G::GameData::Save(store);
    for (auto _ : state) {
        G::GameData::Initialize(store);
    }
    state.SetLabel(state.range(0) ? "synchronous=FULL" : "synchronous=OFF");
}
BENCHMARK(BM_Initialize)->Arg(1)->Arg(0)->UseRealTime()->Unit(benchmark::kMicrosecond);

// The codec alone, without SQLite: where the time goes.
void BM_EncodeOnly(benchmark::State& state) {
    KorvaniTest::MakeRichState(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(G::GameData::Encode());
    }
}
BENCHMARK(BM_EncodeOnly)->Unit(benchmark::kMicrosecond);

void BM_InitializeFromMemoryStore(benchmark::State& state) {
    Engine::MemoryStore store;
    KorvaniTest::MakeRichState(1);
    G::GameData::Save(store);
    for (auto _ : state) {
        G::GameData::Initialize(store);
    }
}
BENCHMARK(BM_InitializeFromMemoryStore)->Unit(benchmark::kMicrosecond);

}  // namespace
