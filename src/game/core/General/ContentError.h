#pragma once
#include <stdexcept>
#include <string>

namespace Korvani::General {

// A content file (content/*.json) that cannot serve: missing, not JSON, or an entry whose value
// is wrong. Says which file, which entry and what is wrong.
class ContentError : public std::runtime_error {
  public:
    ContentError(std::string file, std::string entry, const std::string& what);
    const std::string& File() const { return file_; }
    const std::string& Entry() const { return entry_; }

  private:
    std::string file_;
    std::string entry_;
};

}  // namespace Korvani::General
