/*
 * Reads a script line by line and turns each line that holds more than blanks and a comment into a
 * ScriptCommand. A line loses its comment first, then its outer blanks, and is then cut into name,
 * rest and words.
 */
#include "driver/ScriptParser.h"

#include <sstream>

namespace Driver {

namespace {
bool IsBlank(char c) {
    // Counting '\r' as a blank lets scripts with Windows line ends parse alike.
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
}  // namespace

std::vector<ScriptCommand> ScriptParser::Parse(std::istream& in) {
    std::vector<ScriptCommand> commands;
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        // Skipped lines are counted too, so a command's number matches its place in the script.
        ++lineNumber;
        if (auto command = ParseLine(line, lineNumber))
            commands.push_back(std::move(*command));
    }
    return commands;
}

std::optional<ScriptCommand> ScriptParser::ParseLine(const std::string& line, int lineNumber) {
    // The comment goes first, so the blanks before it are trimmed as well: "tap 10 20  # door"
    // becomes "tap 10 20".
    const std::string text = Trim(StripComment(line));
    if (text.empty())
        return std::nullopt;
    ScriptCommand command;
    command.line = lineNumber;
    command.text = text;
    std::size_t end = 0;
    while (end < text.size() && !IsBlank(text[end]))
        ++end;
    command.name = text.substr(0, end);
    command.rest = Trim(text.substr(end));
    command.words = SplitWords(command.rest);
    return command;
}

std::string ScriptParser::StripComment(const std::string& line) {
    // A "#" inside a label ("Room #2") survives when quoted or glued to a word.
    bool quoted = false;
    // A quote left open protects everything up to the end of the line, so a later "#" is kept.
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '"')
            quoted = !quoted;
        if (line[i] == '#' && !quoted && (i == 0 || IsBlank(line[i - 1])))
            return line.substr(0, i);
    }
    return line;
}

std::string ScriptParser::Trim(const std::string& text) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && IsBlank(text[begin]))
        ++begin;
    while (end > begin && IsBlank(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

std::vector<std::string> ScriptParser::SplitWords(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string word;
    // Quotes mean nothing here: "Room 2" in quotes gives two words, each with one quote mark.
    // Labels with blanks have to be taken from rest.
    while (in >> word)
        words.push_back(word);
    return words;
}

}  // namespace Driver
