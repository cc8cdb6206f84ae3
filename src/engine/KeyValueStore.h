#pragma once
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

namespace Engine {

// Raised by a store that cannot do what it was asked: the file cannot be opened, the disk is full,
// a value has the wrong kind. Carries the store's path and the key in question.
class StoreError : public std::runtime_error {
  public:
    StoreError(std::string path, std::string key, const std::string& what);
    const std::string& Path() const { return path_; }
    const std::string& Key() const { return key_; }

  private:
    std::string path_;
    std::string key_;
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
