// The key-value store: both implementations share one contract (kinds, missing keys, nested
// write scopes as one transaction, rollback); SqliteStore also its fixed file format.
#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>

#include "StoreTestSupport.h"
#include "engine/DataFolderStore.h"
#include "engine/KeyValueStore.h"
#include "engine/MemoryStore.h"
#include "engine/SqliteStore.h"

namespace {

namespace fs = std::filesystem;
using Engine::KeyValueStore;
using Engine::MemoryStore;
using Engine::SqliteStore;
using Engine::StoreError;
using Engine::WriteScope;
using StoreTest::TempDir;

// A second, independent connection to the file, as sqlite3 the tool would open it.
class RawDb {
  public:
    // sqlite3_open makes a missing file, so a test of whether the store made it has to look before
    // it opens a RawDb.
    explicit RawDb(const std::string& file) {
        if (sqlite3_open(file.c_str(), &db_) != SQLITE_OK) {
            throw std::runtime_error("cannot open");
        }
    }
    ~RawDb() { sqlite3_close(db_); }
    std::string Text(const std::string& sql) {
        sqlite3_stmt* stmt = nullptr;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &stmt, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(db_));
        }
        std::string result = "<none>";
        if (sqlite3_step(stmt) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(stmt, 0);
            // Copied now, because the text belongs to the statement and is gone after
            // sqlite3_finalize.
            result = text ? reinterpret_cast<const char*>(text) : "<null>";
        }
        sqlite3_finalize(stmt);
        return result;
    }
    void Exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK) {
            std::string message = error ? error : "?";
            sqlite3_free(error);
            throw std::runtime_error(message);
        }
    }

  private:
    sqlite3* db_ = nullptr;
};

// --- the shared contract, run against both stores ---

struct StoreFactory {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    // Called once for each test with a fresh directory; the memory store has no use for it.
    std::function<std::unique_ptr<KeyValueStore>(const std::string& dir)> make;
};

class StoreContract : public ::testing::TestWithParam<StoreFactory> {
  protected:
    void SetUp() override { store_ = GetParam().make(dir_.Str()); }
    // Declared before store_, so destroyed after it: the store closes its file before the
    // directory is removed.
    TempDir dir_;
    std::unique_ptr<KeyValueStore> store_;
};

TEST_P(StoreContract, KeyNeverWrittenReadsEmptyTextOrZero) {
    EXPECT_FALSE(store_->HasKey("Money"));
    EXPECT_EQ(store_->GetString("Money"), "");
    EXPECT_EQ(store_->GetInt("Money"), 0);
}

TEST_P(StoreContract, TextsAndIntegersRoundTrip) {
    store_->SetString("Date", "1:9:00");
    // The lowest int, written as a subtraction because 2147483648 alone does not fit in an int.
    // With the highest below, both ends of the range are covered.
    store_->SetInt("Money", -2147483647 - 1);
    store_->SetInt("CurrentCar", 2147483647);
    EXPECT_TRUE(store_->HasKey("Date"));
    EXPECT_EQ(store_->GetString("Date"), "1:9:00");
    EXPECT_EQ(store_->GetInt("Money"), -2147483647 - 1);
    EXPECT_EQ(store_->GetInt("CurrentCar"), 2147483647);
}

TEST_P(StoreContract, EmptyTextIsAPresentKey) {
    store_->SetString("Inventory", "");
    EXPECT_TRUE(store_->HasKey("Inventory"));
    EXPECT_EQ(store_->GetString("Inventory"), "");
}

TEST_P(StoreContract, BytesSurviveExactly) {
    // The zero byte inside the text would end it early if the store went by C strings instead of
    // lengths.
    const std::string odd =
        std::string("caf\xc3\xa9 ; ' \" \\ _!&:\n", 18) + std::string(1, '\0') + "end";
    // A key that reads as SQL must be stored as plain text; pasted into a statement it would break
    // the statement.
    const std::string key = "'; DROP TABLE prefs; --";
    store_->SetString(key, odd);
    EXPECT_EQ(store_->GetString(key), odd);
    EXPECT_FALSE(store_->HasKey("prefs"));
    // More than one database page can hold, as SQLite's largest page has 65536 bytes.
    store_->SetString("big", std::string(200000, 'x'));
    EXPECT_EQ(store_->GetString("big").size(), 200000u);
}

TEST_P(StoreContract, WrongKindRaisesStoreErrorWithKey) {
    store_->SetString("Relations", "empty");
    store_->SetInt("Money", 350);
    try {
        // Has to throw before FAIL is reached. FAIL would end the test by returning, not by
        // throwing, so the catch below cannot hide it.
        store_->GetInt("Relations");
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Key(), "Relations");
        EXPECT_NE(std::string(e.what()).find("Relations"), std::string::npos);
    }
    EXPECT_THROW(store_->GetString("Money"), StoreError);
}

TEST_P(StoreContract, WritingAnotherKindReplacesTheKind) {
    store_->SetString("k", "text");
    store_->SetInt("k", 5);
    EXPECT_EQ(store_->GetInt("k"), 5);
    EXPECT_THROW(store_->GetString("k"), StoreError);
}

TEST_P(StoreContract, ScopeCommitsAllWrites) {
    {
        WriteScope scope(*store_);
        store_->SetString("a", "1");
        store_->SetInt("b", 2);
        scope.Commit();
    }
    EXPECT_EQ(store_->GetString("a"), "1");
    EXPECT_EQ(store_->GetInt("b"), 2);
}

TEST_P(StoreContract, ScopeLeftByExceptionRollsBack) {
    store_->SetString("a", "old");
    try {
        WriteScope scope(*store_);
        store_->SetString("a", "new");
        store_->SetString("c", "new");
        // The scope's destructor rolls back while the exception unwinds, before the catch: "a"
        // returns to its old value and "c", new in this scope, is gone.
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store_->GetString("a"), "old");
    EXPECT_FALSE(store_->HasKey("c"));
}

TEST_P(StoreContract, NestedScopesAreOneTransaction) {
    store_->SetString("a", "old");
    try {
        WriteScope outer(*store_);
        {
            WriteScope inner(*store_);
            store_->SetString("a", "inner");
            inner.Commit();  // not yet durable: only the outermost commits
        }
        store_->SetString("b", "outer");
        // Thrown after inner has committed, so its write to "a" must be undone with the outer one.
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store_->GetString("a"), "old");
    EXPECT_FALSE(store_->HasKey("b"));

    {
        WriteScope outer(*store_);
        {
            WriteScope inner(*store_);
            store_->SetString("a", "inner");
            inner.Commit();
        }
        outer.Commit();
    }
    EXPECT_EQ(store_->GetString("a"), "inner");
}

TEST_P(StoreContract, InnerRollbackDoomsTheOuterScope) {
    store_->SetString("a", "old");
    WriteScope outer(*store_);
    store_->SetString("a", "outer");
    try {
        WriteScope inner(*store_);
        store_->SetString("a", "inner");
        throw std::runtime_error("boom");
    } catch (const std::runtime_error&) {
    }
    // The inner rollback has undone the whole transaction, the outer scope's own write included.
    // Reading still works in this state.
    EXPECT_EQ(store_->GetString("a"), "old");
    EXPECT_THROW(store_->SetString("x", "lost"), StoreError);  // would land outside a transaction
    // Reports the loss to the code that believes its writes are kept; a silent success here would
    // hide that "outer" was dropped.
    EXPECT_THROW(outer.Commit(), StoreError);
    EXPECT_EQ(store_->GetString("a"), "old");
    EXPECT_FALSE(store_->HasKey("x"));
    // the store is usable afterwards
    WriteScope again(*store_);
    // outer still exists here, but its failed Commit has ended its part, so this scope is an
    // outermost one and its Commit counts.
    store_->SetString("a", "again");
    again.Commit();
    EXPECT_EQ(store_->GetString("a"), "again");
}

TEST_P(StoreContract, CommitOrRollbackWithoutScopeIsAnError) {
    EXPECT_THROW(store_->CommitWrite(), StoreError);
    EXPECT_THROW(store_->RollbackWrite(), StoreError);
}

// Runs each contract test once per factory, with names such as
// Stores/StoreContract.ScopeCommitsAllWrites/Memory. A further store joins the contract by one
// more entry.
INSTANTIATE_TEST_SUITE_P(
    Stores, StoreContract,
    ::testing::Values(
        StoreFactory{"Memory", [](const std::string&) { return std::make_unique<MemoryStore>(); }},
        StoreFactory{"Sqlite",
                     [](const std::string& dir) { return std::make_unique<SqliteStore>(dir); }},
        StoreFactory{
            "DataFolder",
            [](const std::string& dir) { return std::make_unique<Engine::DataFolderStore>(dir); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- SqliteStore: the fixed external interface ---

TEST(SqliteStore, CreatesTheFileWithExactlyTheSchema) {
    TempDir dir;
    { SqliteStore store(dir.Str()); }
    const auto file = dir.Path() / "prefs.sqlite3";
    ASSERT_TRUE(fs::exists(file));
    RawDb raw(file.string());
    // sqlite_master keeps the text of the CREATE statement, so even a change of spacing between
    // the columns fails here. The INSERTs made by hand further down rely on the order of these
    // columns.
    EXPECT_EQ(raw.Text("SELECT sql FROM sqlite_master WHERE name='prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
              "('text','int')), "
              "value NOT NULL)");
    EXPECT_EQ(raw.Text("SELECT count(*) FROM sqlite_master WHERE type='table'"), "1");
    // The file itself records WAL mode, so a second connection sees it too.
    EXPECT_EQ(raw.Text("PRAGMA journal_mode"), "wal");
}

TEST(SqliteStore, CreatesAMissingDataDirectory) {
    TempDir dir;
    // Two levels are missing, so making only the last one would not do.
    const auto nested = dir.Path() / "a" / "b";
    SqliteStore store(nested.string());
    store.SetInt("Money", 1);
    EXPECT_TRUE(fs::exists(nested / "prefs.sqlite3"));
    EXPECT_EQ(store.Path(), (nested / "prefs.sqlite3").string());
}

TEST(SqliteStore, SynchronousIsFullUnlessAskedOff) {
    TempDir dir;
    // SQLite's numbers for this setting: 2 is FULL, 0 is OFF. Each store is a temporary, closed
    // before the next one opens the file.
    EXPECT_EQ(SqliteStore(dir.Str()).SynchronousSetting(), 2);
    EXPECT_EQ(SqliteStore(dir.Str(), SqliteStore::Synchronous::Off).SynchronousSetting(), 0);
}

TEST(SqliteStore, StoresTextAsTextAndIntegersAsInteger) {
    TempDir dir;
    {
        SqliteStore store(dir.Str());
        store.SetString("Date", "1:9:00");
        // Digits written as text must stay text. The value column has no declared type, so SQLite
        // does not turn them into an integer.
        store.SetString("Digits", "350");
        store.SetInt("Money", 350);
    }
    RawDb raw((dir.Path() / "prefs.sqlite3").string());
    EXPECT_EQ(
        raw.Text("SELECT kind || '/' || typeof(value) || '/' || value FROM prefs WHERE key='Date'"),
        "text/text/1:9:00");
    EXPECT_EQ(raw.Text("SELECT kind || '/' || typeof(value) FROM prefs WHERE key='Digits'"),
              "text/text");
    EXPECT_EQ(
        raw.Text(
            "SELECT kind || '/' || typeof(value) || '/' || value FROM prefs WHERE key='Money'"),
        "int/integer/350");
}

TEST(SqliteStore, ReadsValuesPreparedWithTheSqliteTool) {
    TempDir dir;
    { SqliteStore store(dir.Str()); }
    {
        RawDb raw((dir.Path() / "prefs.sqlite3").string());
        raw.Exec("INSERT INTO prefs VALUES('Money','int',-40)");
        raw.Exec("INSERT INTO prefs VALUES('Date','text','3:14:5')");
        // The table's CHECK looks at kind alone, so this row and the next get in with a value that
        // does not match it; the store has to compare both.
        raw.Exec("INSERT INTO prefs VALUES('TextKindButInteger','text',12)");
        raw.Exec("INSERT INTO prefs VALUES('IntKindButText','int','12')");
        // 2 to the power of 32: cut down to 32 bits it would read as 0, so GetInt must refuse it.
        raw.Exec("INSERT INTO prefs VALUES('Huge','int',4294967296)");
        EXPECT_THROW(raw.Exec("INSERT INTO prefs VALUES('Bad','float',1)"),
                     std::runtime_error);  // CHECK
    }
    SqliteStore store(dir.Str());
    EXPECT_EQ(store.GetInt("Money"), -40);
    EXPECT_EQ(store.GetString("Date"), "3:14:5");
    EXPECT_THROW(store.GetString("TextKindButInteger"), StoreError);
    EXPECT_THROW(store.GetInt("IntKindButText"), StoreError);
    EXPECT_THROW(store.GetInt("Huge"), StoreError);
}

TEST(SqliteStore, KeepsValuesAcrossReopening) {
    TempDir dir;
    {
        SqliteStore store(dir.Str());
        WriteScope scope(store);
        store.SetString("PlayingSession", "true");
        scope.Commit();
    }
    SqliteStore store(dir.Str());
    EXPECT_EQ(store.GetString("PlayingSession"), "true");
}

TEST(SqliteStore, UncommittedScopeIsInvisibleToOtherConnections) {
    TempDir dir;
    SqliteStore store(dir.Str());
    store.SetString("a", "old");
    RawDb raw((dir.Path() / "prefs.sqlite3").string());
    WriteScope outer(store);
    {
        WriteScope inner(store);
        store.SetString("a", "new");
        inner.Commit();
    }
    // In WAL mode a reader is not blocked by the open write and sees the last committed state.
    // inner has committed, yet the reader gets "old" until outer commits too.
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key='a'"), "old");
    outer.Commit();
    EXPECT_EQ(raw.Text("SELECT value FROM prefs WHERE key='a'"), "new");
}

TEST(SqliteStore, UnopenableFileRaisesStoreErrorWithPath) {
    TempDir dir;
    fs::create_directories(dir.Path() / "prefs.sqlite3");  // a directory where the file should be
    try {
        SqliteStore store(dir.Str());
        FAIL() << "opened a directory";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Path(), (dir.Path() / "prefs.sqlite3").string());
    }
}

TEST(SqliteStore, FileThatIsNotADatabaseRaisesStoreError) {
    TempDir dir;
    // SQLite reads a file's header only when it first needs the content, not on opening, so the
    // constructor must go that far to notice.
    std::ofstream(dir.Path() / "prefs.sqlite3") << std::string(4096, 'G');
    EXPECT_THROW(SqliteStore store(dir.Str()), StoreError);
}

TEST(SqliteStore, DataDirUnderAFileRaisesStoreError) {
    TempDir dir;
    std::ofstream(dir.Path() / "plain") << "x";
    // A directory cannot be made below a plain file; the file system's error must reach the caller
    // as StoreError.
    EXPECT_THROW(SqliteStore store((dir.Path() / "plain" / "sub").string()), StoreError);
}

TEST(SqliteStore, FullDiskRaisesStoreErrorAndKeepsTheOldState) {
    TempDir dir;
    SqliteStore store(dir.Str());
    store.SetString("PlayerHouse", "old");
    // With the usual pages of 4096 bytes, four hold 16384, far less than the 100000 below.
    store.LimitPagesForTest(4);
    try {
        WriteScope scope(store);
        store.SetString("Relations", std::string(100000, 'r'));
        scope.Commit();
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Key(), "Relations");
        EXPECT_NE(std::string(e.what()).find("full"), std::string::npos) << e.what();
    }
    EXPECT_EQ(store.GetString("PlayerHouse"), "old");
    EXPECT_FALSE(store.HasKey("Relations"));
    // The limit still holds, but a short text fits in the pages already there.
    store.SetString("PlayerHouse", "still usable");
    EXPECT_EQ(store.GetString("PlayerHouse"), "still usable");
}

// Another program (the sqlite3 tool, a second game) holding the write lock: the store opens and
// reads without waiting for it, and a write gives up after a short wait, saying why.
TEST(SqliteStore, AnotherWritersLockBlocksOnlyWritesAndBriefly) {
    TempDir dir;
    { SqliteStore(dir.Str()).SetString("PlayingSession", "true"); }
    RawDb other((dir.Path() / "prefs.sqlite3").string());
    // Takes the write lock at once rather than at the first write, and holds it until COMMIT
    // below.
    other.Exec("BEGIN IMMEDIATE");
    other.Exec("UPDATE prefs SET value = 'false' WHERE key = 'PlayingSession'");

    SqliteStore store(dir.Str());
    EXPECT_EQ(store.GetString("PlayingSession"), "true");  // the last committed value
    try {
        WriteScope scope(store);
        store.SetString("Money", "1");
        scope.Commit();
        FAIL() << "wrote under another writer's lock";
    } catch (const StoreError& e) {
        // Busy lets a caller tell a lock that may pass from a damaged file or a full disk.
        EXPECT_EQ(e.Fault(), Engine::StoreFault::Busy) << e.what();
    }
    EXPECT_THROW(store.SetInt("Money", 1), StoreError);

    other.Exec("COMMIT");
    // The same store goes on working once the lock is released; it needs no reopening.
    store.SetInt("Money", 1);
    EXPECT_EQ(store.GetInt("Money"), 1);
    EXPECT_EQ(store.GetString("PlayingSession"), "false");
}

TEST(SqliteStore, FaultsNameWhatWentWrong) {
    TempDir dir;
    // A directory and a file of junk in the place of the database both count as Damaged.
    fs::create_directories(dir.Path() / "folder" / "prefs.sqlite3");
    StoreTest::WriteBytes(dir.Path() / "prefs.sqlite3", std::string(4096, 'G'));
    const std::pair<std::string, Engine::StoreFault> cases[] = {
        {(dir.Path() / "folder").string(), Engine::StoreFault::Damaged},
        {dir.Str(), Engine::StoreFault::Damaged},
    };
    for (const auto& [folder, fault] : cases) {
        try {
            SqliteStore store(folder);
            ADD_FAILURE() << "opened " << folder;
        } catch (const StoreError& e) {
            EXPECT_EQ(e.Fault(), fault) << e.what();
        }
    }
    SqliteStore good((dir.Path() / "good").string());
    good.SetString("Date", "1:9:00");
    try {
        good.GetInt("Date");
        ADD_FAILURE() << "read a text as an integer";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Fault(), Engine::StoreFault::Other);
    }
    good.LimitPagesForTest(2);
    try {
        good.SetString("Relations", std::string(100000, 'r'));
        ADD_FAILURE() << "wrote beyond the page limit";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Fault(), Engine::StoreFault::Full);
    }
}

TEST(MemoryStore, InjectedWriteFailureRollsTheScopeBack) {
    MemoryStore store;
    store.SetString("a", "old");
    // One more write passes and the one after it fails; the write of "old" came before and does
    // not count. So "a" gets through, "b" fails, and the rollback takes "a" back.
    store.FailAfterWrites(1);
    try {
        WriteScope scope(store);
        store.SetString("a", "new");
        store.SetString("b", "new");
        scope.Commit();
        FAIL() << "no error";
    } catch (const StoreError& e) {
        EXPECT_EQ(e.Key(), "b");
    }
    EXPECT_EQ(store.GetString("a"), "old");
    EXPECT_FALSE(store.HasKey("b"));
}

}  // namespace
