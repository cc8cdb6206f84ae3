// A save is one transaction: a child process saves in a loop into a real SqliteStore and is
// killed with SIGKILL at random moments; after every kill the store must decode to one whole
// state, the one of the last committed save (or a later one), never a mix. KORVANI_KILL_COUNT
// sets the number of kills (scripts/quality.sh runs a thousand).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <set>

#include "GameTestSupport.h"
#include "General/SaveFormat.h"
#include "engine/SqliteStore.h"

namespace {

namespace G = Korvani::General;
namespace fs = std::filesystem;

constexpr int kDefaultKills = 220;
constexpr int kNewGameEvery = 7;  // every 7th write of the child is a new game instead of a save

Korvani::CharacterCust::CharacterCustData NewGameLook() {
    Korvani::CharacterCust::CharacterCustData look;
    look.itemsNumbers = {1, 2, 3};
    return look;
}

// Writes variant v: a rich save, or every kNewGameEvery-th time the new-game values.
void WriteVariant(Engine::KeyValueStore& store, int v) {
    if (v % kNewGameEvery == 0) {
        G::GameData::WriteNewGame(store, NewGameLook());
    } else {
        KorvaniTest::MakeRichState(v);
        G::GameData::Save(store);
    }
}

int KillCount() {
    const char* count = std::getenv("KORVANI_KILL_COUNT");
    return count != nullptr && std::atoi(count) > 0 ? std::atoi(count) : kDefaultKills;
}

[[noreturn]] void ChildSavesForever(const std::string& dir, int firstVariant, int readyFd) {
    try {
        Engine::SqliteStore store(dir);
        const char ready = 'r';
        if (write(readyFd, &ready, 1) != 1) {
            _exit(4);
        }
        for (int v = firstVariant;; ++v) {
            WriteVariant(store, v);
        }
    } catch (...) {
        _exit(3);
    }
}

TEST(GameDataKill, SigkillDuringSavesLeavesOneWholeState) {
    const int kills = KillCount();
    const auto& catalogue = KorvaniTest::Publish();
    const fs::path dir = fs::temp_directory_path() / ("korvani-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    {
        Engine::SqliteStore store(dir.string());
        WriteVariant(store, 1);
    }
    std::mt19937 rng(20240601u);
    std::uniform_int_distribution<int> delayUs(0, 25000);
    int lastRich = 1;
    int nextVariant = 2;
    int newGamesSeen = 0;
    std::set<int> richSeen;
    const auto start = std::chrono::steady_clock::now();

    for (int kill = 0; kill < kills; ++kill) {
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(pipeFds[0]);
            ChildSavesForever(dir.string(), nextVariant, pipeFds[1]);
        }
        close(pipeFds[1]);
        char ready = 0;
        const bool opened = read(pipeFds[0], &ready, 1) == 1;
        close(pipeFds[0]);
        usleep(static_cast<useconds_t>(delayUs(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(opened) << "the child could not open the store (exit " << WEXITSTATUS(status)
                            << ")";
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "the child ended on its own: " << status;

        // The store decodes, and to exactly one of the states the child wrote.
        Engine::SqliteStore store(dir.string());
        ASSERT_NO_THROW(G::GameData::Initialize(store)) << "after kill " << kill;
        const G::SavedGame saved = G::SaveFormat::Read(store);
        if (saved == G::GameData::NewGameValues(NewGameLook(), catalogue)) {
            ++newGamesSeen;
            nextVariant +=
                kNewGameEvery;  // move on; the exact variant is not recorded in a new game
            continue;
        }
        const int v = -1234 - saved.money;  // MakeRichState's money encodes its variant
        ASSERT_GT(v, 0) << "money " << saved.money;
        KorvaniTest::MakeRichState(v);
        ASSERT_EQ(G::GameData::Encode(), saved)
            << "a mix of states after kill " << kill << " (variant " << v << ")";
        ASSERT_GE(v, lastRich) << "a committed save was lost";
        lastRich = v;
        richSeen.insert(v);
        nextVariant = std::max(nextVariant, v + 1);
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
                             std::chrono::steady_clock::now() - start)
                             .count() /
                         1000.0;
    std::cout << "[ kill test ] " << kills << " kills, " << richSeen.size()
              << " distinct saved states, " << newGamesSeen << " new games, last variant "
              << nextVariant << ", " << seconds << " s\n";
    EXPECT_GT(richSeen.size(),
              static_cast<unsigned>(kills) / 4u);  // the kills landed while the child saved
    fs::remove_all(dir);
    KorvaniTest::ResetGameData();
}

}  // namespace
