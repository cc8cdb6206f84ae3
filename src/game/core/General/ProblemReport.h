#pragma once
#include <exception>
#include <string>

namespace Korvani::General {

// What the player is told when something goes wrong, in plain words, and the details for whoever
// mends it, one line on stderr: a window never shows a path, a key, SQL or a parser's text.
class ProblemReport {
  public:
    // Why, in plain words and without a full stop ("the disk is full", "the saved game file is
    // damaged"); empty when there are none better than the sentence that reports the failure.
    static std::string Reason(const std::exception& error);
    // "<failed>: <reason>." or, without a reason, "<failed>."
    static std::string Sentence(const std::string& failed, const std::exception& error);
    // "korvani-life: <context>: <details>" as one line on stderr.
    static void LogDetails(const std::string& context, const std::exception& error);
};

}  // namespace Korvani::General
