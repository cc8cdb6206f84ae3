#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/DataFolderLock.h"
#include "engine/KeyValueStore.h"
#include "engine/SqliteStore.h"

namespace Engine {

// The store of a data folder as a player's game uses it (a SqliteStore inside), made so that no
// state of the folder keeps the game from opening its window or loses a saved game:
// - The folder's lock is held for the store's life. Without it (another game process plays on
//   the folder) the store reads and writes nothing: every call raises StoreError, fault InUse.
// - A file that cannot be opened, or whose reads meet damage, is never deleted. Reads raise
//   StoreError with the fault; the first write sets a damaged file aside under a name that says
//   so (prefs.damaged-20261224-101500.sqlite3, with its -wal and -shm) and starts a fresh store,
//   which the owner's filler completes.
// - Any other fault at opening (a full disk, a read-only folder, another program's lock) is
//   tried again at the next write.
class DataFolderStore : public KeyValueStore {
  public:
    // Puts into a store started afresh what its owner's store always holds; it runs inside the
    // first write's transaction, so both are made durable together or not at all.
    using FreshStoreFiller = std::function<void(KeyValueStore& store)>;

    explicit DataFolderStore(std::string dataDir, FreshStoreFiller fillFreshStore = {});

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    std::int32_t GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, std::int32_t value) override;

    void BeginWrite() override;
    void CommitWrite() override;
    void RollbackWrite() override;

    // prefs.sqlite3 in the folder.
    const std::string& Path() const { return path_; }
    static constexpr const char* kDamagedPrefix = "prefs.damaged-";

  private:
    const SqliteStore& Reading() const;
    SqliteStore& Writing();
    void MakeWritable();
    void TryOpen();
    void SetDamagedFileAside();
    std::string DamagedName() const;
    // Runs a call of the SQLite store; damage it meets marks the file as damaged.
    template <class Call>
    auto NotingDamage(Call&& call) const -> decltype(call());

    std::string dataDir_;
    std::string path_;
    DataFolderLock lock_;
    std::unique_ptr<SqliteStore> sqlite_;
    FreshStoreFiller fillFreshStore_;
    mutable std::optional<StoreError> problem_;  // what keeps the store from serving
    int depth_ = 0;                              // nesting of open write scopes
    bool fresh_ = false;                         // started afresh, and nothing committed to it yet
};

}  // namespace Engine
