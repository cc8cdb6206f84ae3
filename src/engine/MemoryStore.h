#pragma once
#include <map>
#include <optional>
#include <string>
#include <variant>

#include "KeyValueStore.h"

namespace Engine {

// In-memory store for unit tests: the same semantics as SqliteStore (kinds, nested scopes, one
// transaction, rollback), no file.
class MemoryStore : public KeyValueStore {
  public:
    using Value = std::variant<std::string, std::int32_t>;

    bool HasKey(const std::string& key) const override;
    std::string GetString(const std::string& key) const override;
    std::int32_t GetInt(const std::string& key) const override;
    void SetString(const std::string& key, const std::string& value) override;
    void SetInt(const std::string& key, std::int32_t value) override;

    void BeginWrite() override;
    void CommitWrite() override;
    void RollbackWrite() override;

    // Test hook: the write after the next `writes` successful ones raises StoreError (once), as
    // a full disk would. Negative disables it.
    void FailAfterWrites(int writes) { failAfter_ = writes; }
    const std::map<std::string, Value>& Values() const { return values_; }
    int WriteCount() const { return writeCount_; }

  private:
    void BeforeWrite(const std::string& key);

    std::map<std::string, Value> values_;
    std::optional<std::map<std::string, Value>> snapshot_;  // values at the outermost BeginWrite
    int depth_ = 0;
    bool rolledBack_ = false;
    int failAfter_ = -1;
    int writeCount_ = 0;
};

}  // namespace Engine
