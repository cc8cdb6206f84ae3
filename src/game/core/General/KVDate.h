#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace Korvani::General {

// The game date: day number (day 1 is a Monday), hour and minute. Value semantics: no operation
// changes a date in place. Arithmetic lives in GeneralUtils (AddMinToDate, GetDateDiff,
// MinToNextDay).
class KVDate {
  public:
    std::int32_t day = 1;
    std::int32_t hour = 0;
    std::int32_t minute = 0;
    std::string dayOfWek = "Monday";  // derived from day, never saved

    KVDate() = default;
    // Not validated: an unnormalised hour or minute is kept as given.
    KVDate(std::int32_t day, std::int32_t hour, std::int32_t minute);
    // Parses the saved form "day:hour:minute" (leading zeros allowed, so "1:9:00" is day 1 at
    // 09:00). Pieces after the third are ignored, as the game has always read dates. Throws
    // SaveFormatError unless the first three are whole numbers with a day of at least 1 (no upper
    // bound), hour 0 to 23 and minute 0 to 59.
    explicit KVDate(std::string_view str);

    KVDate Copy() const { return KVDate(day, hour, minute); }
    bool IsBefore(const KVDate& other) const;
    bool EqualsDate(const KVDate& other) const;
    bool IsAfter(const KVDate& other) const;
    bool IsBeforeOrEquals(const KVDate& other) const;
    bool IsAfterOrEquals(const KVDate& other) const;
    // date1 <= this <= date2, both ends included.
    bool IsInInterval(const KVDate& date1, const KVDate& date2) const;
    // "09:05": hour and minute, each with a leading 0 when 9 or less.
    std::string TimeToString() const;
    // Saved form: "3:14:5" (plain decimal, no leading zeros).
    std::string ToSavedString() const;

    static std::string WeekdayOf(std::int32_t day);
};

}  // namespace Korvani::General
