/*
 * Cuts saved text into pieces and converts single pieces to and from numbers, refusing any text
 * that is not consumed to its last character. The checked variants build on the plain ones, and
 * errors about unreadable text show it through Quote, which bounds its length. Errors thrown here
 * carry an empty key, because these functions are told only what the text describes. No state is
 * kept, but the pieces are views into the caller's text and must not outlive it.
 */
#include "General/SaveText.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <system_error>

#include "General/SaveFormatError.h"

namespace Korvani::General {

// Text with n separators gives n + 1 pieces. For "a,b," the last search starts at 4, the text's
// size, where substr is still valid and yields a final empty piece.
std::vector<std::string_view> SaveText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            pieces.push_back(text.substr(start));
            return pieces;
        }
        pieces.push_back(text.substr(start, end - start));
        start = end + 1;
    }
}

std::vector<std::string_view> SaveText::SplitExactly(std::string_view text, char separator,
                                                     std::size_t count, std::string_view what) {
    auto pieces = Split(text, separator);
    if (pieces.size() != count) {
        throw SaveFormatError("", std::string(what) + " " + Quote(text) + ": expected " +
                                      std::to_string(count) + " pieces separated by \"" +
                                      std::string(1, separator) + "\", got " +
                                      std::to_string(pieces.size()));
    }
    return pieces;
}

std::int32_t SaveText::ParseInt(std::string_view text, std::string_view what) {
    std::int32_t value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(first, last, value);
    // Comparing ptr with last catches trailing characters: "12x" parses as 12 but stops at the x.
    if (text.empty() || ec == std::errc::invalid_argument || ptr != last) {
        throw SaveFormatError("", std::string(what) + " " + Quote(text) + " is not a whole number");
    }
    // On overflow from_chars still moves past all the digits, so "3000000000" arrives here, while
    // "3000000000x" has already failed above.
    if (ec == std::errc::result_out_of_range) {
        throw SaveFormatError(
            "", std::string(what) + " " + Quote(text) + " is outside the 32-bit range");
    }
    return value;
}

std::int32_t SaveText::ParseIntIn(std::string_view text, std::int32_t min, std::int32_t max,
                                  std::string_view what) {
    const std::int32_t value = ParseInt(text, what);
    if (value < min || value > max) {
        throw SaveFormatError("", std::string(what) + " " + std::to_string(value) + " is outside " +
                                      std::to_string(min) + " to " + std::to_string(max));
    }
    return value;
}

std::string SaveText::FormatFloat(float value) {
    if (!std::isfinite(value)) {
        throw std::invalid_argument("a need level is not a finite number");
    }
    if (value == 0.0f) {
        value = 0.0f;  // -0 is not negative: written "0"
    }
    char buffer[32];
    // The precision of 7 counts significant digits, and the general form drops trailing zeros.
    // to_chars writes a lower-case exponent, which the loop below turns into the saved format's
    // "E".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 7);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == 'e') {
            c = 'E';
        }
    }
    return text;
}

float SaveText::ParseFloat(std::string_view text, std::string_view what) {
    float value = 0.0f;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars takes no "+" and no spaces, which is what the invariant format wants.
    const auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (text.empty() || ec == std::errc::invalid_argument || ptr != last) {
        throw SaveFormatError("",
                              std::string(what) + " " + Quote(text) + " is not a decimal number");
    }
    if (ec == std::errc::result_out_of_range) {
        // Overflow and underflow share one error code, so a negative exponent tells them apart:
        // "1E-60" becomes 0, "1E+60" is refused.
        const bool tiny =
            text.find("E-") != std::string_view::npos || text.find("e-") != std::string_view::npos;
        if (!tiny) {
            throw SaveFormatError(
                "", std::string(what) + " " + Quote(text) + " is outside the range of a float");
        }
        value = 0.0f;  // below the smallest float: reads as zero
    }
    // from_chars accepts "inf" and "nan" without an error, so they have to be refused here.
    if (!std::isfinite(value)) {
        throw SaveFormatError("",
                              std::string(what) + " " + Quote(text) + " is not a finite number");
    }
    return value;
}

std::string SaveText::Quote(std::string_view text) {
    constexpr std::size_t kMax = 60;
    std::string quoted = "\"";
    quoted += text.substr(0, kMax);
    if (text.size() > kMax) {
        quoted += "...";
    }
    quoted += "\"";
    return quoted;
}

}  // namespace Korvani::General
