/*
 * Stores texts and 32-bit integers under string keys in the table prefs of an SQLite file. The
 * constructor opens the file, checks or creates the table and prepares one read and one write
 * statement, which the getters and setters share, each resetting its statement after use. SQLite
 * failures leave as StoreError, with a StoreFault worked out from the SQLite code or the system
 * errno. Write scopes nest by a depth count over a single transaction: the outermost begins and
 * commits it, and a rollback at any depth undoes all of it.
 */
#include "SqliteStore.h"

#include <sqlite3.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <system_error>

namespace Engine {

namespace {

// Resets a cached statement at the end of every use, even when an exception leaves early.
class ResetGuard {
  public:
    explicit ResetGuard(sqlite3_stmt* stmt) : stmt_(stmt) {}
    // A statement left on a row would keep its read transaction open. During an exception this
    // runs after Fail has already copied the error message.
    ~ResetGuard() {
        sqlite3_reset(stmt_);
        sqlite3_clear_bindings(stmt_);
    }
    ResetGuard(const ResetGuard&) = delete;
    ResetGuard& operator=(const ResetGuard&) = delete;

  private:
    sqlite3_stmt* stmt_;
};

std::string ColumnText(sqlite3_stmt* stmt, int column) {
    // The text is asked for before its length, because a conversion to UTF-8 can change the byte
    // count. Using that count keeps embedded zero bytes; NULL becomes an empty string.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, column));
    const int bytes = sqlite3_column_bytes(stmt, column);
    return text ? std::string(text, static_cast<std::size_t>(bytes)) : std::string();
}

}  // namespace

SqliteStore::SqliteStore(const std::string& dataDir, Synchronous synchronous)
    : path_((std::filesystem::path(dataDir) / kFileName).string()) {
    std::error_code ec;
    // An empty directory name puts the file in the current directory, with nothing to create. A
    // directory that already exists is no error.
    if (!dataDir.empty()) {
        std::filesystem::create_directories(dataDir, ec);
        if (ec) {
            throw StoreError(path_, "", "cannot create the data directory: " + ec.message(),
                             FaultOfErrno(ec.value()));
        }
    }
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX;
    const int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
    if (rc != SQLITE_OK) {
        // SQLite normally returns a handle even when opening fails, and the message lives in it,
        // so message and fault are taken before Close. A null handle means it could not be
        // allocated.
        const std::string message = db_ ? sqlite3_errmsg(db_) : "out of memory";
        const StoreFault fault =
            db_ ? FaultOf(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_))
                : StoreFault::Other;
        Close();
        throw StoreError(path_, "", "cannot open: " + message, fault);
    }
    try {
        sqlite3_extended_result_codes(db_, 1);
        // Another program's write lock makes a write wait this long at most, then fail: a frame
        // may stall a moment, never seconds.
        sqlite3_busy_timeout(db_, kBusyTimeoutMs);
        // A file that is not this store's is found out by reading alone, so that it is left
        // exactly as it was (setting the journal mode would write to it).
        const bool hasTable = HasTable();
        if (hasTable) {
            PrepareStatements();
        }
        Exec("PRAGMA journal_mode=WAL", "");
        Exec(
            synchronous == Synchronous::Full ? "PRAGMA synchronous=FULL" : "PRAGMA synchronous=OFF",
            "");
        // Reading needs no lock in WAL mode: the write lock is taken only to create the table.
        if (!hasTable) {
            CreateTable();
            PrepareStatements();
        }
    } catch (...) {
        // The destructor does not run when a constructor throws, so the connection and any
        // prepared statement are released here.
        Close();
        throw;
    }
}

// SQLite opens files lazily, so this first query is also where a file that is no database shows
// itself.
bool SqliteStore::HasTable() const {
    sqlite3_stmt* probe = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_master WHERE type='table' AND name='prefs'",
                           -1, &probe, nullptr) != SQLITE_OK) {
        Fail("", "reading the schema");
    }
    const int rc = sqlite3_step(probe);
    // Finalizing repeats the error of the failed step, so Fail can still read it afterwards.
    sqlite3_finalize(probe);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) {
        Fail("", "reading the schema");
    }
    return rc == SQLITE_ROW;
}

void SqliteStore::CreateTable() {
    // Under the write lock, and looked for again, so that two processes opening a fresh file do
    // not both create it.
    Exec("BEGIN IMMEDIATE", "");
    try {
        if (!HasTable()) {
            Exec(kSchema, "");
        }
        Exec("COMMIT", "");
    } catch (...) {
        // Some errors make SQLite roll back by itself; autocommit is then on again and there is
        // nothing left to undo.
        if (!sqlite3_get_autocommit(db_)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw;
    }
}

void SqliteStore::PrepareStatements() {
    // A table named prefs that lacks the columns or the key's uniqueness is not this store's.
    auto prepare = [this](const char* sql, sqlite3_stmt** stmt, const char* what) {
        if (sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr) ==
            SQLITE_OK) {
            return;
        }
        // SQLite reports an unknown column or an ON CONFLICT without a matching unique index as
        // the general SQLITE_ERROR. Other codes, such as a lock, say nothing about the table's
        // shape and go to Fail.
        if ((sqlite3_extended_errcode(db_) & 0xff) == SQLITE_ERROR) {
            throw StoreError(path_, "",
                             std::string("the table prefs is not the store's (") + what +
                                 "): " + sqlite3_errmsg(db_),
                             StoreFault::Damaged);
        }
        Fail("", what);
    };
    prepare("SELECT kind, value FROM prefs WHERE key = ?1", &select_,
            "preparing the read statement");
    // An existing key gets both kind and value replaced, so SetInt over a text turns the entry
    // into an integer.
    prepare(
        "INSERT INTO prefs(key, kind, value) VALUES(?1, ?2, ?3) "
        "ON CONFLICT(key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
        &upsert_, "preparing the write statement");
}

StoreFault SqliteStore::FaultOf(int extendedCode, int systemErrno) {
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR.
    switch (extendedCode & 0xff) {
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return StoreFault::Damaged;
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return StoreFault::Busy;
        case SQLITE_FULL:
            return StoreFault::Full;
        case SQLITE_READONLY:
        case SQLITE_PERM:
            return StoreFault::ReadOnly;
        // These two say only that a system call failed; errno tells why, so a write error with
        // ENOSPC becomes Full.
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR:
            return FaultOfErrno(systemErrno);
        default:
            return StoreFault::Other;
    }
}

StoreFault SqliteStore::FaultOfErrno(int systemErrno) {
    switch (systemErrno) {
        case EACCES:
        case EPERM:
        case EROFS:
            return StoreFault::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return StoreFault::Full;
        case EISDIR:
            return StoreFault::Damaged;  // a folder where the file should be
        default:
            return StoreFault::Other;
    }
}

SqliteStore::~SqliteStore() {
    Close();
}

// Works on a half-built store too: finalizing a null statement does nothing, and the cleared
// pointers make a second call harmless. A transaction still open is rolled back, so its writes are
// lost.
void SqliteStore::Close() noexcept {
    if (db_ && !sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    sqlite3_finalize(select_);
    sqlite3_finalize(upsert_);
    select_ = upsert_ = nullptr;
    if (db_) {
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
}

// Describes the latest failed call on the connection, so it must be read before another SQLite
// call replaces the error.
StoreFault SqliteStore::LastFault() const {
    return db_ ? FaultOf(sqlite3_extended_errcode(db_), sqlite3_system_errno(db_))
               : StoreFault::Other;
}

// Always throws; callers rely on that and have no return after it.
void SqliteStore::Fail(const std::string& key, const std::string& doing) const {
    const std::string message = db_ ? sqlite3_errmsg(db_) : "not open";
    throw StoreError(path_, key, doing + ": " + message, LastFault());
}

void SqliteStore::Exec(const char* sql, const std::string& key) {
    char* error = nullptr;
    if (sqlite3_exec(db_, sql, nullptr, nullptr, &error) != SQLITE_OK) {
        // SQLite allocates the error text, so it is copied before being freed.
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        throw StoreError(path_, key, std::string(sql) + ": " + message, LastFault());
    }
}

int SqliteStore::SynchronousSetting() const {
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA synchronous", -1, &stmt, nullptr) != SQLITE_OK) {
        Fail("", "PRAGMA synchronous");
    }
    const int rc = sqlite3_step(stmt);
    // SQLite answers 2 for FULL and 0 for OFF. The -1 is not returned, since a missing row ends in
    // Fail.
    const int value = rc == SQLITE_ROW ? sqlite3_column_int(stmt, 0) : -1;
    sqlite3_finalize(stmt);
    if (rc != SQLITE_ROW) {
        Fail("", "PRAGMA synchronous");
    }
    return value;
}

// A write that needs more pages than this then fails with SQLITE_FULL, which FaultOf turns into
// Full. SQLite does not set the limit below the file's present size.
void SqliteStore::LimitPagesForTest(int pages) {
    const std::string sql = "PRAGMA max_page_count=" + std::to_string(pages);
    Exec(sql.c_str(), "");
}

// Looks only for the row, so a key of either kind counts, even one whose value a getter would
// refuse.
bool SqliteStore::HasKey(const std::string& key) const {
    ResetGuard guard(select_);
    if (sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(key, "reading");
    }
    const int rc = sqlite3_step(select_);
    if (rc == SQLITE_ROW) {
        return true;
    }
    if (rc != SQLITE_DONE) {
        Fail(key, "reading");
    }
    return false;
}

std::string SqliteStore::GetString(const std::string& key) const {
    ResetGuard guard(select_);
    if (sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(key, "reading");
    }
    const int rc = sqlite3_step(select_);
    // A missing key reads as an empty text, just like a stored empty one; HasKey tells them apart.
    if (rc == SQLITE_DONE) {
        return {};
    }
    if (rc != SQLITE_ROW) {
        Fail(key, "reading");
    }
    const std::string kind = ColumnText(select_, 0);
    if (kind != "text") {
        throw StoreError(path_, key, "holds a value of kind '" + kind + "', not a text");
    }
    // SQLite columns can hold values of another type than declared, so the storage type is checked
    // besides the kind. This comes before ColumnText, whose conversion could make the reported
    // type meaningless.
    if (sqlite3_column_type(select_, 1) != SQLITE_TEXT) {
        throw StoreError(path_, key, "is of kind 'text' but its value is not stored as TEXT");
    }
    return ColumnText(select_, 1);
}

std::int32_t SqliteStore::GetInt(const std::string& key) const {
    ResetGuard guard(select_);
    if (sqlite3_bind_text(select_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
        SQLITE_OK) {
        Fail(key, "reading");
    }
    const int rc = sqlite3_step(select_);
    // A missing key reads as 0, the same as a stored 0.
    if (rc == SQLITE_DONE) {
        return 0;
    }
    if (rc != SQLITE_ROW) {
        Fail(key, "reading");
    }
    const std::string kind = ColumnText(select_, 0);
    if (kind != "int") {
        throw StoreError(path_, key, "holds a value of kind '" + kind + "', not an integer");
    }
    if (sqlite3_column_type(select_, 1) != SQLITE_INTEGER) {
        throw StoreError(path_, key, "is of kind 'int' but its value is not stored as INTEGER");
    }
    // Read at SQLite's full 64 bits so that the range can be checked: 3000000000 is refused, where
    // a 32-bit read would give -1294967296.
    const sqlite3_int64 value = sqlite3_column_int64(select_, 1);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        throw StoreError(path_, key, "holds an integer outside the 32-bit range");
    }
    return static_cast<std::int32_t>(value);
}

// At depth 0 a write passes, as SQLite then commits it as a transaction of its own.
void SqliteStore::CheckWritable(const std::string& key) const {
    // Writing after an inner scope rolled back would land outside any transaction.
    if (depth_ > 0 && rolledBack_) {
        throw StoreError(path_, key, "write inside a transaction that was already rolled back");
    }
}

void SqliteStore::SetString(const std::string& key, const std::string& value) {
    CheckWritable(key);
    ResetGuard guard(upsert_);
    // SQLITE_TRANSIENT has SQLite copy the key and value, while the kind is a literal that
    // outlives the call and needs no copy.
    if (sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_bind_text(upsert_, 2, "text", 4, SQLITE_STATIC) != SQLITE_OK ||
        sqlite3_bind_text(upsert_, 3, value.data(), static_cast<int>(value.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        Fail(key, "writing");
    }
    // The upsert returns no rows, so SQLITE_DONE is the only success. Outside a write scope the
    // commit happens within this step, and a lock or a full disk shows up here.
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        Fail(key, "writing");
    }
}

void SqliteStore::SetInt(const std::string& key, std::int32_t value) {
    CheckWritable(key);
    ResetGuard guard(upsert_);
    if (sqlite3_bind_text(upsert_, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT) !=
            SQLITE_OK ||
        sqlite3_bind_text(upsert_, 2, "int", 3, SQLITE_STATIC) != SQLITE_OK ||
        sqlite3_bind_int64(upsert_, 3, value) != SQLITE_OK) {
        Fail(key, "writing");
    }
    if (sqlite3_step(upsert_) != SQLITE_DONE) {
        Fail(key, "writing");
    }
}

// When BEGIN fails the depth stays 0, so the caller has no scope to commit or roll back.
void SqliteStore::BeginWrite() {
    if (depth_ == 0) {
        // IMMEDIATE takes the write lock now, so the commit cannot fail for a lock taken later.
        Exec("BEGIN IMMEDIATE", "");
        rolledBack_ = false;
    }
    ++depth_;
}

void SqliteStore::CommitWrite() {
    if (depth_ == 0) {
        throw StoreError(path_, "", "commit without an open write scope");
    }
    // Lowered before COMMIT runs, so the scope is closed even when this throws; a RollbackWrite
    // for the same scope would then be one too many.
    --depth_;
    if (depth_ > 0) {
        return;
    }
    // Two begins, an inner rollback and an outer commit take the depth through 1, 2, 1 and 0 and
    // end here: nothing is left to commit, and the outer caller must learn of it.
    if (rolledBack_) {
        rolledBack_ = false;
        throw StoreError(path_, "", "commit of a transaction that an inner scope rolled back");
    }
    char* error = nullptr;
    if (sqlite3_exec(db_, "COMMIT", nullptr, nullptr, &error) != SQLITE_OK) {
        std::string message = error ? error : sqlite3_errmsg(db_);
        sqlite3_free(error);
        // Taken before the ROLLBACK, which would replace the error on the connection.
        const StoreFault fault = LastFault();
        // A failed COMMIT, for example on a lock, can leave the transaction open, and the next
        // BEGIN would then fail.
        if (!sqlite3_get_autocommit(db_)) {
            sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
        }
        throw StoreError(path_, "", "COMMIT: " + message, fault);
    }
}

void SqliteStore::RollbackWrite() {
    if (depth_ == 0) {
        throw StoreError(path_, "", "rollback without an open write scope");
    }
    --depth_;
    // Even an inner scope undoes the whole transaction, and a second rollback further out finds
    // the flag set and skips it.
    if (!rolledBack_ && !sqlite3_get_autocommit(db_)) {
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    }
    // Stays set while outer scopes are open, so that their writes and commit are refused; the
    // outermost rollback clears it.
    rolledBack_ = depth_ > 0;
}

}  // namespace Engine
