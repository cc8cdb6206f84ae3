#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Korvani::General {

// The primitives of the save format: splitting, whole numbers and the needs' number format.
// Locale-independent (std::to_chars / std::from_chars). Parsers throw SaveFormatError.
class SaveText {
  public:
    // Pieces between separators; "" gives one empty piece, as the save format reads it.
    static std::vector<std::string_view> Split(std::string_view text, char separator);
    // Pieces must number exactly `count`; what names the thing split, for the message.
    static std::vector<std::string_view> SplitExactly(std::string_view text, char separator,
                                                      std::size_t count, std::string_view what);
    // Optional "-", then decimal digits (leading zeros allowed), within 32 bits.
    static std::int32_t ParseInt(std::string_view text, std::string_view what);
    // ParseInt, then the value must lie in [min, max].
    static std::int32_t ParseIntIn(std::string_view text, std::int32_t min, std::int32_t max,
                                   std::string_view what);
    // At most seven significant digits, shortest form, "." as separator, exponent "E+07"/"E-05"
    // when the decimal exponent is below -4 or 7 or more: 100, 99.931, 4.5E-05, 1.234568E+07.
    // Throws std::invalid_argument for infinities and NaN (they have no saved form).
    static std::string FormatFloat(float value);
    // Reads what FormatFloat writes (and other plain decimal forms); finite values only.
    static float ParseFloat(std::string_view text, std::string_view what);
    // The text in double quotes, cut to a readable length, for error messages.
    static std::string Quote(std::string_view text);
};

}  // namespace Korvani::General
