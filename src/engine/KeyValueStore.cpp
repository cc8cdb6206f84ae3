#include "KeyValueStore.h"

namespace Engine {

StoreError::StoreError(std::string path, std::string key, const std::string& what, StoreFault fault)
    : std::runtime_error("store \"" + path + "\"" +
                         (key.empty() ? std::string() : ", key \"" + key + "\"") + ": " + what),
      path_(std::move(path)),
      key_(std::move(key)),
      fault_(fault) {}

WriteScope::WriteScope(KeyValueStore& store) : store_(store) {
    store_.BeginWrite();
}

WriteScope::~WriteScope() {
    if (!open_) {
        return;
    }
    // Ending without Commit means an exception is on its way: drop the writes, never throw.
    try {
        store_.RollbackWrite();
    } catch (...) {
    }
}

void WriteScope::Commit() {
    if (!open_) {
        return;
    }
    open_ = false;
    store_.CommitWrite();
}

}  // namespace Engine
