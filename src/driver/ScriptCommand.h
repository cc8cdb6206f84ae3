#pragma once
#include <string>
#include <vector>

namespace Driver {

// One command of a script: its line, its name and what follows the name.
struct ScriptCommand {
    int line = 0;
    std::string text;                // the command as written, without comment
    std::string name;                // first word
    std::string rest;                // everything after the first word, trimmed
    std::vector<std::string> words;  // rest split at blanks
};

}  // namespace Driver
