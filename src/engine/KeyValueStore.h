#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

// Why a store could not do what it was asked, as far as the one who plays is concerned: each
// calls for its own advice (free some room, close the other window...).
enum class StoreFault {
    Damaged,   // the file is no readable store: corrupt, not a database, not the store's table
    Busy,      // another program holds the file's write lock
    Full,      // no room left on the disk
    ReadOnly,  // the file or its folder cannot be written
    InUse,     // another game process plays on the same data folder
    Other,     // anything else (an input/output error, a value of the wrong kind)
};

// Raised by a store that cannot do what it was asked: the file cannot be opened, the disk is full,
// a value has the wrong kind. Carries the store's path, the key in question and the fault.
class StoreError : public std::runtime_error {
  public:
    StoreError(std::string path, std::string key, const std::string& what,
               StoreFault fault = StoreFault::Other);
    const std::string& Path() const { return path_; }
    const std::string& Key() const { return key_; }
    StoreFault Fault() const { return fault_; }

  private:
    std::string path_;
    std::string key_;
    StoreFault fault_;
};

// The persistent key-value store of texts and 32-bit integers. A key never written reads as the
// empty text or 0.
class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    virtual bool HasKey(const std::string& key) const = 0;
    virtual std::string GetString(const std::string& key) const = 0;
    virtual std::int32_t GetInt(const std::string& key) const = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void SetInt(const std::string& key, std::int32_t value) = 0;

    // Writes between BeginWrite and CommitWrite form one transaction. Scopes nest; only the
    // outermost commits. RollbackWrite drops everything since the outermost BeginWrite.
    virtual void BeginWrite() = 0;
    virtual void CommitWrite() = 0;
    virtual void RollbackWrite() = 0;
};

// Groups the writes of its lifetime into one transaction: committed by Commit(), rolled back if
// the scope ends without it (an exception on the way).
class WriteScope {
  public:
    explicit WriteScope(KeyValueStore& store);
    ~WriteScope();
    WriteScope(const WriteScope&) = delete;
    WriteScope& operator=(const WriteScope&) = delete;
    void Commit();

  private:
    KeyValueStore& store_;
    bool open_ = true;
};

}  // namespace Engine
