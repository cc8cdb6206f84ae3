/*
 * Keeps keyed texts and integers in a map and imitates a database transaction with one snapshot.
 * The outermost BeginWrite copies the map, inner scopes only change the depth, and a rollback at
 * any depth restores that copy. Both setters go through BeforeWrite, which refuses writes to a
 * transaction already undone.
 */
#include "MemoryStore.h"

namespace Engine {

namespace {
constexpr const char* kPath = ":memory:";
}

bool MemoryStore::HasKey(const std::string& key) const {
    return values_.count(key) != 0;
}

// A missing key reads as an empty text, but a key of the other kind throws.
std::string MemoryStore::GetString(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return {};
    }
    if (const auto* text = std::get_if<std::string>(&it->second)) {
        return *text;
    }
    throw StoreError(kPath, key, "holds a value of kind 'int', not a text");
}

std::int32_t MemoryStore::GetInt(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return 0;
    }
    if (const auto* number = std::get_if<std::int32_t>(&it->second)) {
        return *number;
    }
    throw StoreError(kPath, key, "holds a value of kind 'text', not an integer");
}

// Throws before the setter touches the map, so a refused write changes no value. With failAfter_
// at 2, two writes pass and the third throws once.
void MemoryStore::BeforeWrite(const std::string& key) {
    if (depth_ > 0 && rolledBack_) {
        throw StoreError(kPath, key, "write inside a transaction that was already rolled back");
    }
    if (failAfter_ == 0) {
        failAfter_ = -1;
        throw StoreError(kPath, key, "injected write failure");
    }
    if (failAfter_ > 0) {
        --failAfter_;
    }
    ++writeCount_;
}

void MemoryStore::SetString(const std::string& key, const std::string& value) {
    BeforeWrite(key);
    values_[key] = value;
}

void MemoryStore::SetInt(const std::string& key, std::int32_t value) {
    BeforeWrite(key);
    values_[key] = value;
}

void MemoryStore::BeginWrite() {
    if (depth_ == 0) {
        snapshot_ = values_;
        rolledBack_ = false;
    }
    ++depth_;
}

void MemoryStore::CommitWrite() {
    if (depth_ == 0) {
        throw StoreError(kPath, "", "commit without an open write scope");
    }
    --depth_;
    if (depth_ > 0) {
        return;
    }
    snapshot_.reset();
    // The scope is already closed when this throws, so the caller must not roll it back as well.
    if (rolledBack_) {
        rolledBack_ = false;
        throw StoreError(kPath, "", "commit of a transaction that an inner scope rolled back");
    }
}

void MemoryStore::RollbackWrite() {
    if (depth_ == 0) {
        throw StoreError(kPath, "", "rollback without an open write scope");
    }
    --depth_;
    // The move leaves the snapshot used up, so rolledBack_ stops outer rollbacks from restoring it
    // again.
    if (!rolledBack_ && snapshot_) {
        values_ = std::move(*snapshot_);
    }
    if (depth_ == 0) {
        snapshot_.reset();
    }
    rolledBack_ = depth_ > 0;
}

}  // namespace Engine
