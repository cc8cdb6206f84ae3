/*
 * Converts game dates to and from text and puts them in order. Both constructors with arguments
 * derive the weekday from the day, so code that assigns day directly must refresh dayOfWek itself.
 * The comparisons all rest on IsBefore and EqualsDate, and none of them looks at the weekday.
 */
#include "General/KVDate.h"

#include <array>
#include <limits>

#include "General/SaveFormatError.h"
#include "General/SaveText.h"

namespace Korvani::General {

namespace {
constexpr std::array<const char*, 7> kWeekdays = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                                                  "Friday", "Saturday", "Sunday"};

std::string TwoDigits(std::int32_t value) {
    std::string text = std::to_string(value);
    if (value <= 9) {
        text.insert(text.begin(), '0');
    }
    return text;
}
}  // namespace

std::string KVDate::WeekdayOf(std::int32_t day) {
    // Day 0 or less would make the remainder below negative and, once cast, a huge index; such
    // days read as Monday.
    if (day <= 1) {
        return kWeekdays[0];
    }
    // Day 10 gives 9 % 7 = 2, a Wednesday.
    return kWeekdays[static_cast<std::size_t>((day - 1) % 7)];
}

KVDate::KVDate(std::int32_t day_, std::int32_t hour_, std::int32_t minute_)
    : day(day_), hour(hour_), minute(minute_), dayOfWek(WeekdayOf(day_)) {}

KVDate::KVDate(std::string_view str) {
    const auto pieces = SaveText::Split(str, ':');
    // Must come before the pieces are indexed, since a shorter text has no third one.
    if (pieces.size() < 3) {
        throw SaveFormatError("", "a date is day:hour:minute, got " + SaveText::Quote(str));
    }
    day =
        SaveText::ParseIntIn(pieces[0], 1, std::numeric_limits<std::int32_t>::max(), "day of date");
    hour = SaveText::ParseIntIn(pieces[1], 0, 23, "hour of date");
    minute = SaveText::ParseIntIn(pieces[2], 0, 59, "minute of date");
    dayOfWek = WeekdayOf(day);
}

bool KVDate::IsBefore(const KVDate& other) const {
    // The largest unit that differs decides. Fields are compared as stored, so an unnormalised
    // 1:0:75 still comes before 1:1:0.
    if (day != other.day) {
        return day < other.day;
    }
    if (hour != other.hour) {
        return hour < other.hour;
    }
    return minute < other.minute;
}

bool KVDate::EqualsDate(const KVDate& other) const {
    return day == other.day && hour == other.hour && minute == other.minute;
}

bool KVDate::IsAfter(const KVDate& other) const {
    return !IsBefore(other) && !EqualsDate(other);
}
bool KVDate::IsBeforeOrEquals(const KVDate& other) const {
    return IsBefore(other) || EqualsDate(other);
}
bool KVDate::IsAfterOrEquals(const KVDate& other) const {
    return IsAfter(other) || EqualsDate(other);
}

// When date1 is after date2 no date qualifies; the interval does not wrap around midnight.
bool KVDate::IsInInterval(const KVDate& date1, const KVDate& date2) const {
    return date1.IsBeforeOrEquals(*this) && IsBeforeOrEquals(date2);
}

std::string KVDate::TimeToString() const {
    return TwoDigits(hour) + ":" + TwoDigits(minute);
}

std::string KVDate::ToSavedString() const {
    return std::to_string(day) + ":" + std::to_string(hour) + ":" + std::to_string(minute);
}

}  // namespace Korvani::General
