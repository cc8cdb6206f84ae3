#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "driver/ScriptCommand.h"

namespace Driver {

// A text argument with its optional 1-based index: `click Back 2`, `tap-object "NPCHouse 7"`.
struct TextAndIndex {
    std::string text;
    int index = 1;
};

// Reads and checks the arguments of a command; every problem is a CommandFailed naming the
// argument, so a script never acts on a value it did not mean.
class ArgReader {
  public:
    explicit ArgReader(const ScriptCommand& command) : command_(command) {}

    void RequireCount(std::size_t min, std::size_t max) const;
    // A finite decimal number.
    float Float(std::size_t index, const char* what) const;
    // A whole number from min to max.
    long Whole(std::size_t index, const char* what, long min, long max) const;
    // A whole number from 0 up, as large as a seed.
    std::uint64_t Unsigned(std::size_t index, const char* what) const;
    // The whole rest of the line as a text, quoted or not; a last word that is a whole number
    // is the index (unquoted texts only when more than one word is given).
    TextAndIndex TextWithIndex(const char* what) const;
    // The whole rest of the line as a text, quoted or not.
    std::string Text(const char* what) const;

    static bool ParseWhole(const std::string& word, long& out);

  private:
    const std::string& Word(std::size_t index, const char* what) const;
    static int CheckIndex(long index);

    const ScriptCommand& command_;
};

}  // namespace Driver
