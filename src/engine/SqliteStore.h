#pragma once
#include <string>

#include "KeyValueStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace Engine {

// The product's store: <dataDir>/prefs.sqlite3, one table prefs(key, kind, value), WAL journal.
// Every SQLite failure raises StoreError with the file's path, the key and the fault; nothing
// aborts. Opening a file that has the table takes no lock, so a second program that holds the
// write lock blocks only writes.
class SqliteStore : public KeyValueStore {
  public:
    // Full is what the game uses. Off skips fsync and exists only to measure its cost (benchmarks).
    enum class Synchronous { Full, Off };

    explicit SqliteStore(const std::string& dataDir, Synchronous synchronous = Synchronous::Full);
    ~SqliteStore() override;
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    std::int32_t GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, std::int32_t value) override;

    void BeginWrite() override;
    void CommitWrite() override;
    void RollbackWrite() override;

    const std::string& Path() const { return path_; }
    // PRAGMA synchronous of this connection: 2 = FULL, 0 = OFF (tests, benchmarks).
    int SynchronousSetting() const;
    // Caps the file at `pages` pages, so that writes meet "database or disk is full" (tests).
    void LimitPagesForTest(int pages);
    static constexpr const char* kFileName = "prefs.sqlite3";
    static constexpr const char* kSchema =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN "
        "('text','int')), value NOT NULL)";

    // A write blocked by another program's lock waits this long, then raises StoreError (Busy).
    static constexpr int kBusyTimeoutMs = 250;

    // The fault an SQLite result code (extended) and the system's errno stand for.
    static StoreFault FaultOf(int extendedCode, int systemErrno);
    static StoreFault FaultOfErrno(int systemErrno);

  private:
    bool HasTable() const;
    void CreateTable();
    void PrepareStatements();
    StoreFault LastFault() const;
    void Exec(const char* sql, const std::string& key);
    [[noreturn]] void Fail(const std::string& key, const std::string& doing) const;
    void CheckWritable(const std::string& key) const;
    void Close() noexcept;

    std::string path_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* select_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    int depth_ = 0;            // nesting of open write scopes
    bool rolledBack_ = false;  // an inner scope rolled the transaction back
};

}  // namespace Engine
