/*
 * Turns the words or the raw rest of a script command into checked values, and throws
 * CommandFailed with a readable reason when one does not fit. The numeric readers fetch their
 * argument through Word, which reports a missing one, and then demand that the whole word is used.
 * The text readers work on the rest of the line instead, so spaces inside a text survive. The
 * reader keeps only a reference, so the command must outlive it.
 */
#include "driver/ArgReader.h"

#include <charconv>
#include <cmath>

#include "driver/CommandFailed.h"

namespace Driver {

namespace {
constexpr long kMaxIndex = 100000;

std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}
}  // namespace

void ArgReader::RequireCount(std::size_t min, std::size_t max) const {
    const std::size_t n = command_.words.size();
    if (n < min || n > max) {
        const std::string expected =
            min == max ? std::to_string(min) : std::to_string(min) + " to " + std::to_string(max);
        throw CommandFailed("expects " + expected + " argument(s), got " + std::to_string(n));
    }
}

const std::string& ArgReader::Word(std::size_t index, const char* what) const {
    if (index >= command_.words.size())
        throw CommandFailed(std::string("missing ") + what);
    return command_.words[index];
}

float ArgReader::Float(std::size_t index, const char* what) const {
    const std::string& word = Word(index, what);
    float value = 0;
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    // from_chars stops at the first character that does not fit, so "3x" leaves ptr short of the
    // end. It also accepts "inf" and "nan", which the finite test refuses.
    if (ec != std::errc() || ptr != end || !std::isfinite(value)) {
        throw CommandFailed(std::string(what) + " is not a number: " + Quoted(word));
    }
    return value;
}

// A false result can still have changed out: "12x" writes 12 and then fails on the x.
bool ArgReader::ParseWhole(const std::string& word, long& out) {
    const char* end = word.data() + word.size();
    auto [ptr, ec] = std::from_chars(word.data(), end, out);
    return ec == std::errc() && ptr == end && !word.empty();
}

long ArgReader::Whole(std::size_t index, const char* what, long min, long max) const {
    const std::string& word = Word(index, what);
    long value = 0;
    if (!ParseWhole(word, value)) {
        throw CommandFailed(std::string(what) + " is not a whole number: " + Quoted(word));
    }
    if (value < min || value > max) {
        throw CommandFailed(std::string(what) + " must be from " + std::to_string(min) + " to " +
                            std::to_string(max) + ", got " + word);
    }
    return value;
}

std::uint64_t ArgReader::Unsigned(std::size_t index, const char* what) const {
    const std::string& word = Word(index, what);
    std::uint64_t value = 0;
    const char* end = word.data() + word.size();
    // For an unsigned type from_chars takes no minus sign, so "-1" is refused and does not wrap to
    // a huge number.
    auto [ptr, ec] = std::from_chars(word.data(), end, value);
    if (ec != std::errc() || ptr != end || word.empty()) {
        throw CommandFailed(std::string(what) +
                            " is not a whole number from 0 up: " + Quoted(word));
    }
    return value;
}

int ArgReader::CheckIndex(long index) {
    if (index < 1 || index > kMaxIndex) {
        throw CommandFailed("the index must be from 1 to " + std::to_string(kMaxIndex) + ", got " +
                            std::to_string(index));
    }
    return static_cast<int>(index);
}

TextAndIndex ArgReader::TextWithIndex(const char* what) const {
    const std::string& rest = command_.rest;
    if (!rest.empty() && rest.front() == '"') {
        // The search starts past the opening quote. For "NPCHouse 7" 2 the close is at 11, the
        // text is the 10 characters between, and the index is 2.
        const std::size_t close = rest.find('"', 1);
        if (close == std::string::npos)
            throw CommandFailed(std::string(what) + " has no closing quote");
        TextAndIndex result{rest.substr(1, close - 1), 1};
        std::string after = rest.substr(close + 1);
        // With only blanks left, the search gives npos and the erase clears the string, so the
        // index stays 1.
        after.erase(0, after.find_first_not_of(" \t"));
        if (after.empty())
            return result;
        long index = 0;
        if (!ParseWhole(after, index)) {
            throw CommandFailed("after the quoted " + std::string(what) +
                                " only an index may follow, got " + Quoted(after));
        }
        result.index = CheckIndex(index);
        return result;
    }
    const auto& words = command_.words;
    if (words.empty())
        throw CommandFailed(std::string("missing ") + what);
    long index = 0;
    // A single word is a text even when it is a number: 7 alone means the label 7 with index 1.
    if (words.size() >= 2 && ParseWhole(words.back(), index)) {
        // Searching from the back removes only the last word: Level 2 2 gives the text Level 2 and
        // index 2.
        std::string text = rest.substr(0, rest.rfind(words.back()));
        text.erase(text.find_last_not_of(" \t") + 1);
        return {text, CheckIndex(index)};
    }
    return {rest, 1};
}

std::string ArgReader::Text(const char* what) const {
    const std::string& rest = command_.rest;
    if (rest.empty())
        throw CommandFailed(std::string("missing ") + what);
    if (rest.front() != '"')
        return rest;
    // The size test catches a lone quote, which would otherwise count as both the opening and the
    // closing one.
    if (rest.size() < 2 || rest.back() != '"') {
        throw CommandFailed(std::string(what) + " has no closing quote");
    }
    return rest.substr(1, rest.size() - 2);
}

}  // namespace Driver
