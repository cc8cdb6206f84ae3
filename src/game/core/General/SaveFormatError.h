#pragma once
#include <stdexcept>
#include <string>

namespace Korvani::General {

// A stored text that does not decode: not a number, the wrong number of pieces, an index outside
// its table, a negative count... Key() names the store key (empty when the decoder was called on
// its own), Detail() says what is wrong.
class SaveFormatError : public std::runtime_error {
  public:
    SaveFormatError(std::string key, std::string detail);
    const std::string& Key() const { return key_; }
    const std::string& Detail() const { return detail_; }
    // The same error attributed to a store key.
    SaveFormatError WithKey(const std::string& key) const { return SaveFormatError(key, detail_); }

  private:
    std::string key_;
    std::string detail_;
};

}  // namespace Korvani::General
