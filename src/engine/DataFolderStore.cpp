/*
 * Keeps saved values in an SQLite file guarded by a folder lock, and decides what happens when
 * that file cannot be used. A failed open, or damage found later, is remembered in problem_: reads
 * throw it again, while a write outside any scope first tries to recover. Writes run inside nested
 * scopes counted by depth_, and a single write outside a scope opens one for itself. When a
 * damaged file has been moved aside, fresh_ makes the next outermost scope run the filler inside
 * its own transaction.
 */
#include "engine/DataFolderStore.h"

#include <ctime>
#include <filesystem>
#include <system_error>

namespace Engine {

namespace {

namespace fs = std::filesystem;

// The companions SQLite keeps beside a WAL database.
constexpr const char* kCompanions[] = {"-wal", "-shm"};

// Precise to the second only, so two calls can return the same text; DamagedName adds a number for
// that case.
std::string TimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Links are not followed, so even a dangling link counts as taken. The companions are checked as
// well, because a stray one under the chosen name would end up beside a database it does not
// belong to.
bool AnyExists(const fs::path& file) {
    std::error_code ec;
    if (fs::exists(fs::symlink_status(file, ec)))
        return true;
    for (const char* companion : kCompanions) {
        if (fs::exists(fs::symlink_status(file.string() + companion, ec)))
            return true;
    }
    return false;
}

}  // namespace

DataFolderStore::DataFolderStore(std::string dataDir, FreshStoreFiller fillFreshStore)
    : dataDir_(std::move(dataDir)),
      path_((fs::path(dataDir_) / SqliteStore::kFileName).string()),
      lock_(dataDir_),
      fillFreshStore_(std::move(fillFreshStore)) {
    if (lock_.HeldElsewhere()) {
        // Not even opened: opening may write (the journal mode, the table).
        problem_ = StoreError(path_, "", lock_.Problem(), StoreFault::InUse);
        return;
    }
    // A lock that failed for another reason than a second holder does not prevent opening. If the
    // open fails, the constructor still finishes and the reason waits in problem_.
    TryOpen();
}

// Leaves one of the two set, the open store or the reason there is none. Reading relies on this
// when it dereferences sqlite_ after finding no problem.
void DataFolderStore::TryOpen() {
    try {
        sqlite_ = std::make_unique<SqliteStore>(dataDir_);
        problem_.reset();
    } catch (const StoreError& e) {
        sqlite_.reset();
        problem_ = e;
    }
}

template <class Call>
auto DataFolderStore::NotingDamage(Call&& call) const -> decltype(call()) {
    try {
        return call();
    } catch (const StoreError& e) {
        // Only damage is remembered, so that later reads fail at once and the next outermost write
        // replaces the file. Other faults just reach the caller, and the next call tries the store
        // again.
        if (e.Fault() == StoreFault::Damaged)
            problem_ = e;
        throw;
    }
}

const SqliteStore& DataFolderStore::Reading() const {
    if (problem_)
        throw *problem_;
    return *sqlite_;
}

SqliteStore& DataFolderStore::Writing() {
    // Recovery is limited to the outermost level: swapping the file inside an open scope would
    // lose what that scope has already written.
    if (depth_ == 0)
        MakeWritable();
    if (!sqlite_)
        throw StoreError(path_, "", "not open");
    return *sqlite_;
}

void DataFolderStore::MakeWritable() {
    if (!problem_)
        return;
    // There is no recovering from this one here, as the lock is tried only once, in the
    // constructor.
    if (problem_->Fault() == StoreFault::InUse)
        throw *problem_;
    if (problem_->Fault() == StoreFault::Damaged) {
        SetDamagedFileAside();
        // Set before the new file is opened. If that open fails, problem_ may hold a different
        // fault next time, and the filler must still run once a store can be opened.
        fresh_ = true;
    }
    TryOpen();
    if (problem_)
        throw *problem_;
}

std::string DataFolderStore::DamagedName() const {
    const std::string stamp = TimeStamp();
    // The first name tried carries no number; if it is taken, the next ends in "-2", then "-3",
    // until one is free.
    for (int n = 1;; ++n) {
        // Appended piece by piece: "-" + std::to_string(n) trips a false GCC 12 warning.
        std::string name = kDamagedPrefix;
        name += stamp;
        if (n > 1) {
            name += '-';
            name += std::to_string(n);
        }
        name += ".sqlite3";
        if (!AnyExists(fs::path(dataDir_) / name))
            return name;
    }
}

void DataFolderStore::SetDamagedFileAside() {
    sqlite_.reset();  // the connection lets go of the files first
    const fs::path target = fs::path(dataDir_) / DamagedName();
    // The companions go first: a journal left behind would be read into the fresh store.
    std::error_code ec;
    for (const char* companion : kCompanions) {
        const fs::path from = path_ + companion;
        if (!fs::exists(fs::symlink_status(from, ec)))
            continue;
        // Each companion keeps its suffix after the new name, so the files set aside still belong
        // together as one database.
        fs::rename(from, target.string() + companion, ec);
        if (ec) {
            // Throwing leaves problem_ as it was, so the damage is still known and a later write
            // tries again.
            throw StoreError(path_, "",
                             "cannot set the damaged file's " + std::string(companion) +
                                 " aside: " + ec.message(),
                             SqliteStore::FaultOfErrno(ec.value()));
        }
    }
    if (fs::exists(fs::symlink_status(path_, ec))) {
        fs::rename(path_, target, ec);
        if (ec) {
            throw StoreError(path_, "", "cannot set the damaged file aside: " + ec.message(),
                             SqliteStore::FaultOfErrno(ec.value()));
        }
    }
}

bool DataFolderStore::HasKey(const std::string& key) const {
    const SqliteStore& store = Reading();
    return NotingDamage([&] { return store.HasKey(key); });
}

std::string DataFolderStore::GetString(const std::string& key) const {
    const SqliteStore& store = Reading();
    return NotingDamage([&] { return store.GetString(key); });
}

std::int32_t DataFolderStore::GetInt(const std::string& key) const {
    const SqliteStore& store = Reading();
    return NotingDamage([&] { return store.GetInt(key); });
}

void DataFolderStore::SetString(const std::string& key, const std::string& value) {
    if (depth_ == 0) {
        // A write of its own is a transaction of its own, which a fresh store's filler joins.
        WriteScope scope(*this);
        // The scope has raised depth_, so this call takes the path below instead of opening
        // another scope. If it throws, Commit is not reached.
        SetString(key, value);
        scope.Commit();
        return;
    }
    SqliteStore& store = Writing();
    NotingDamage([&] { store.SetString(key, value); });
}

void DataFolderStore::SetInt(const std::string& key, std::int32_t value) {
    if (depth_ == 0) {
        WriteScope scope(*this);
        SetInt(key, value);
        scope.Commit();
        return;
    }
    SqliteStore& store = Writing();
    NotingDamage([&] { store.SetInt(key, value); });
}

void DataFolderStore::BeginWrite() {
    SqliteStore& store = Writing();
    NotingDamage([&] { store.BeginWrite(); });
    // Counted only once the store has begun, so a begin that throws leaves no level to roll back.
    // It also comes before the filler, whose own writes then join this transaction and whose
    // nested scopes return early instead of starting it again.
    ++depth_;
    if (depth_ > 1 || !fresh_ || !fillFreshStore_)
        return;
    try {
        fillFreshStore_(*this);
    } catch (...) {
        // Takes back whatever the filler had written. fresh_ stays true, so the next outermost
        // scope fills the store from the start.
        RollbackWrite();
        throw;
    }
}

void DataFolderStore::CommitWrite() {
    if (depth_ == 0 || !sqlite_)
        throw StoreError(path_, "", "commit without an open write scope");
    --depth_;
    NotingDamage([&] { sqlite_->CommitWrite(); });
    // Inner commits must not clear the flag, since a rollback of the outermost scope would still
    // remove the filler's keys.
    if (depth_ == 0)
        fresh_ = false;  // the filler's keys are in
}

void DataFolderStore::RollbackWrite() {
    if (depth_ == 0 || !sqlite_)
        throw StoreError(path_, "", "rollback without an open write scope");
    // fresh_ is left alone: if the filler's keys go with this rollback, the next outermost scope
    // writes them again.
    --depth_;
    sqlite_->RollbackWrite();
}

}  // namespace Engine
