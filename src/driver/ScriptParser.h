#pragma once
#include <istream>
#include <optional>
#include <string>
#include <vector>

#include "driver/ScriptCommand.h"

namespace Driver {

// Splits a script into commands: one per line; blank lines and comments ("#" at the start of a
// line or after a blank, outside double quotes) are skipped.
class ScriptParser {
  public:
    static std::vector<ScriptCommand> Parse(std::istream& in);
    // The command of one line, or nothing for a blank or comment line.
    static std::optional<ScriptCommand> ParseLine(const std::string& line, int lineNumber);

  private:
    static std::string StripComment(const std::string& line);
    static std::string Trim(const std::string& text);
    static std::vector<std::string> SplitWords(const std::string& text);
};

}  // namespace Driver
