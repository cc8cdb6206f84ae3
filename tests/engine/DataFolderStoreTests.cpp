// The game's store in its data folder: a file that cannot serve never keeps the game from
// starting and is never deleted; a second game process on the folder writes nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "StoreTestSupport.h"
#include "engine/DataFolderLock.h"
#include "engine/DataFolderStore.h"
#include "engine/SqliteStore.h"

namespace {

using Engine::DataFolderLock;
using Engine::DataFolderStore;
using Engine::SqliteStore;
using Engine::StoreError;
using Engine::StoreFault;
using Engine::WriteScope;
using StoreTest::FaultyDisk;
using StoreTest::TempDir;
namespace fs = std::filesystem;

// The fault a read of the store raises, or nothing when it reads.
std::optional<StoreFault> ReadFault(const Engine::KeyValueStore& store) {
    try {
        store.HasKey("PrivacyAccepted");
        return std::nullopt;
    } catch (const StoreError& e) {
        return e.Fault();
    }
}

void WriteAcceptance(Engine::KeyValueStore& store) {
    WriteScope scope(store);
    store.SetString("PrivacyAccepted", "true");
    store.SetString("PlayingSession", "false");
    scope.Commit();
}

// A store file of the game holding a few keys, all in the main file (no journal left).
void WriteGoodStore(const TempDir& dir) {
    SqliteStore store(dir.Str());
    WriteAcceptance(store);
    store.SetString("PlayerHouse", std::string(3000, 'h'));
}

fs::path StoreFile(const TempDir& dir) {
    return dir.Path() / SqliteStore::kFileName;
}

std::vector<fs::path> SetAside(const TempDir& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir.Path())) {
        const std::string name = entry.path().filename().string();
        if (name.rfind(DataFolderStore::kDamagedPrefix, 0) == 0 && name.size() > 8 &&
            name.compare(name.size() - 8, 8, ".sqlite3") == 0) {
            found.push_back(entry.path());
        }
    }
    return found;
}

struct DamagedFile {
    const char* name;
    std::function<void(const TempDir&)> make;
};

// Files that are no readable store: reads say so, the first write sets the file aside with its
// bytes and starts afresh.
TEST(DataFolderStore, ADamagedFileReadsAsDamagedAndIsSetAsideAtTheFirstWrite) {
    const DamagedFile cases[] = {
        {"truncated",
         [](const TempDir& dir) {
             WriteGoodStore(dir);
             const std::string bytes = StoreTest::ReadBytes(StoreFile(dir));
             StoreTest::WriteBytes(StoreFile(dir), bytes.substr(0, 4096 + 100));
         }},
        {"random bytes",
         [](const TempDir& dir) {
             std::string bytes(4096, '\0');
             for (std::size_t i = 0; i < bytes.size(); ++i)
                 bytes[i] = static_cast<char>((i * 7919 + 13) % 251);
             StoreTest::WriteBytes(StoreFile(dir), bytes);
         }},
        {"wrong schema",
         [](const TempDir& dir) {
             sqlite3* db = nullptr;
             sqlite3_open(StoreFile(dir).c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE prefs(name, number)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
        {"a damaged table page",
         [](const TempDir& dir) {
             WriteGoodStore(dir);
             std::string bytes = StoreTest::ReadBytes(StoreFile(dir));
             ASSERT_GE(bytes.size(), 8192u);
             bytes.replace(4096, 4096, std::string(4096, '\x5a'));
             StoreTest::WriteBytes(StoreFile(dir), bytes);
         }},
        {"a folder",
         [](const TempDir& dir) {
             fs::create_directories(StoreFile(dir));
             StoreTest::WriteBytes(StoreFile(dir) / "inside", "kept");
         }},
    };
    for (const DamagedFile& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        c.make(dir);
        const bool folder = fs::is_directory(StoreFile(dir));
        const std::string before = folder ? "" : StoreTest::ReadBytes(StoreFile(dir));
        {
            DataFolderStore store(dir.Str());
            EXPECT_EQ(ReadFault(store), StoreFault::Damaged);
            EXPECT_EQ(ReadFault(store), StoreFault::Damaged);  // and again: nothing was changed
            EXPECT_TRUE(SetAside(dir).empty());

            WriteAcceptance(store);
            EXPECT_EQ(store.GetString("PrivacyAccepted"), "true");
            EXPECT_FALSE(store.HasKey("PlayerHouse"));  // a fresh store
        }
        const auto aside = SetAside(dir);
        ASSERT_EQ(aside.size(), 1u);
        if (folder) {
            EXPECT_EQ(StoreTest::ReadBytes(aside[0] / "inside"), "kept");
        } else {
            EXPECT_TRUE(StoreTest::ReadBytes(aside[0]) == before) << "the bytes changed";
        }
        EXPECT_EQ(SqliteStore(dir.Str()).GetString("PlayingSession"), "false");
    }
}

// What a store always holds goes into a fresh one with its first write, or not at all.
TEST(DataFolderStore, AFreshStoreIsFilledWithinItsFirstWrite) {
    TempDir dir;
    StoreTest::WriteBytes(StoreFile(dir), std::string(4096, 'G'));
    int fills = 0;
    DataFolderStore store(dir.Str(), [&fills](Engine::KeyValueStore& fresh) {
        ++fills;
        fresh.SetString("PrivacyAccepted", "true");
    });
    try {
        WriteScope scope(store);
        store.SetString("Money", "lost");
        throw std::runtime_error("the write fails");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(store.HasKey("PrivacyAccepted"));  // rolled back with the write
    store.SetInt("Money", 350);
    store.SetInt("Money", 351);
    EXPECT_EQ(fills, 2);
    EXPECT_EQ(store.GetString("PrivacyAccepted"), "true");
    EXPECT_EQ(store.GetInt("Money"), 351);
}

TEST(DataFolderStore, ASecondDamagedFileIsSetAsideBesideTheFirst) {
    TempDir dir;
    for (int i = 0; i < 2; ++i) {
        StoreTest::WriteBytes(StoreFile(dir), std::string(4096, static_cast<char>('A' + i)));
        DataFolderStore store(dir.Str());
        WriteAcceptance(store);
    }
    EXPECT_EQ(SetAside(dir).size(), 2u);
}

// A full disk or a read-only folder damages nothing: the fault is told, nothing is set aside,
// and the write is tried again once the disk lets it.
TEST(DataFolderStore, AFullDiskOrAReadOnlyFolderIsToldAndTriedAgain) {
    const std::pair<FaultyDisk::Fault, StoreFault> cases[] = {
        {FaultyDisk::Fault::Full, StoreFault::Full},
        {FaultyDisk::Fault::ReadOnly, StoreFault::ReadOnly}};
    for (const auto& [disk, fault] : cases) {
        SCOPED_TRACE(static_cast<int>(fault));
        TempDir dir;
        std::optional<DataFolderStore> store;
        {
            FaultyDisk faulty(disk);
            store.emplace(dir.Str());
            EXPECT_EQ(ReadFault(*store), fault);
            try {
                WriteAcceptance(*store);
                ADD_FAILURE() << "wrote on a faulty disk";
            } catch (const StoreError& e) {
                EXPECT_EQ(e.Fault(), fault);
            }
        }
        WriteAcceptance(*store);
        EXPECT_EQ(store->GetString("PrivacyAccepted"), "true");
        EXPECT_TRUE(SetAside(dir).empty());
    }
}

TEST(DataFolderStore, AGoodSaveReadsOnAFullDiskAndItsWritesFailWithoutHarm) {
    TempDir dir;
    WriteGoodStore(dir);
    FaultyDisk full(FaultyDisk::Fault::Full);
    DataFolderStore store(dir.Str());
    EXPECT_EQ(store.GetString("PrivacyAccepted"), "true");
    try {
        WriteScope scope(store);
        store.SetString("Money", "lost");
        scope.Commit();
        ADD_FAILURE() << "wrote on a full disk";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Fault(), StoreFault::Full);
    }
    EXPECT_EQ(store.GetString("PlayerHouse"), std::string(3000, 'h'));
    EXPECT_TRUE(SetAside(dir).empty());
}

// Two game processes on one folder: the second reads and writes nothing until the first ends.
TEST(DataFolderStore, ASecondStoreOnTheFolderIsInUseAndWritesNothing) {
    TempDir dir;
    std::optional<DataFolderStore> first(std::in_place, dir.Str());
    WriteAcceptance(*first);
    {
        DataFolderStore second(dir.Str());
        EXPECT_EQ(ReadFault(second), StoreFault::InUse);
        try {
            second.SetString("PlayingSession", "true");
            ADD_FAILURE() << "the second store wrote";
        } catch (const StoreError& e) {
            EXPECT_EQ(e.Fault(), StoreFault::InUse);
        }
    }
    EXPECT_EQ(first->GetString("PlayingSession"), "false");
    first.reset();
    DataFolderStore third(dir.Str());
    EXPECT_EQ(third.GetString("PlayingSession"), "false");
}

TEST(DataFolderLock, IsHeldByOneHolderAtATime) {
    TempDir dir;
    std::optional<DataFolderLock> first(std::in_place, dir.Str());
    EXPECT_TRUE(first->Held());
    EXPECT_TRUE(fs::exists(dir.Path() / DataFolderLock::kFileName));
    {
        DataFolderLock second(dir.Str());
        EXPECT_FALSE(second.Held());
        EXPECT_TRUE(second.HeldElsewhere());
        EXPECT_FALSE(second.Problem().empty());
    }
    first.reset();
    EXPECT_TRUE(DataFolderLock(dir.Str()).Held());
}

}  // namespace
