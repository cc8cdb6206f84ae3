// The calendar.
#include <gtest/gtest.h>

#include <stdexcept>

#include "General/GeneralUtils.h"
#include "General/KVDate.h"
#include "General/SaveFormatError.h"

namespace {

using Korvani::General::GeneralUtils;
using Korvani::General::KVDate;
using Korvani::General::SaveFormatError;

// One row of the table: a start date, the minutes to add and the expected result.
struct AddCase {
    KVDate from;
    int nMin;
    int day, hour, minute;
    const char* weekday;
};

class AddMinToDateTable : public ::testing::TestWithParam<AddCase> {};

TEST_P(AddMinToDateTable, GivesTheDateThatManyMinutesLater) {
    const auto& c = GetParam();
    // Copied before the call, so that a change to the argument would show in the last check.
    const KVDate before = c.from;
    const KVDate result = GeneralUtils::AddMinToDate(c.from, c.nMin);
    EXPECT_EQ(result.day, c.day);
    EXPECT_EQ(result.hour, c.hour);
    EXPECT_EQ(result.minute, c.minute);
    // Checked on its own because EqualsDate ignores the weekday.
    EXPECT_EQ(result.dayOfWek, c.weekday);
    EXPECT_TRUE(c.from.EqualsDate(before));  // the argument is not changed
}

// The rows cross midnight, a week's end and several days. 1 22:45 plus 90 is 24:15, so day 2 at
// 00:15. 1 23:59 plus 2881 is 1439 + 2881 = 4320 minutes, exactly three days, so day 4 at 00:00.
// Day 8 is a Monday again, and adding 0 returns the same date.
INSTANTIATE_TEST_SUITE_P(Part1_1, AddMinToDateTable,
                         ::testing::Values(AddCase{KVDate(1, 23, 59), 1, 2, 0, 0, "Tuesday"},
                                           AddCase{KVDate(7, 23, 30), 30, 8, 0, 0, "Monday"},
                                           AddCase{KVDate(1, 22, 45), 90, 2, 0, 15, "Tuesday"},
                                           AddCase{KVDate(1, 9, 0), 480, 1, 17, 0, "Monday"},
                                           AddCase{KVDate(3, 14, 5), 1440, 4, 14, 5, "Thursday"},
                                           AddCase{KVDate(3, 14, 5), 0, 3, 14, 5, "Wednesday"},
                                           AddCase{KVDate(1, 23, 0), 60, 2, 0, 0, "Tuesday"},
                                           AddCase{KVDate(1, 23, 59), 2881, 4, 0, 0, "Thursday"},
                                           AddCase{KVDate(6, 12, 0), 660, 6, 23, 0, "Saturday"},
                                           AddCase{KVDate(6, 12, 0), 2 * 1440 + 59, 8, 12, 59,
                                                   "Monday"}));

TEST(AddMinToDate, NegativeCountAndOverflowAreErrorsNotUndefined) {
    EXPECT_THROW(GeneralUtils::AddMinToDate(KVDate(1, 9, 0), -1), std::invalid_argument);
    // The extra minute would need a day after the largest int, so the carry into the day has to be
    // checked.
    EXPECT_THROW(GeneralUtils::AddMinToDate(KVDate(2147483647, 23, 59), 1), std::overflow_error);
    // The largest count is still valid: 2147483647 minutes are 1491308 days and 127 minutes, which
    // gives day 1491309 at 02:07. The difference then fits an int exactly.
    const KVDate far = GeneralUtils::AddMinToDate(KVDate(1, 0, 0), 2147483647);
    EXPECT_EQ(GeneralUtils::GetDateDiff(KVDate(1, 0, 0), far), 2147483647);
}

// The result is the second date minus the first, so swapping them changes the sign.
TEST(GetDateDiff, SignedMinutes) {
    EXPECT_EQ(GeneralUtils::GetDateDiff(KVDate(1, 23, 0), KVDate(2, 1, 0)), 120);
    EXPECT_EQ(GeneralUtils::GetDateDiff(KVDate(2, 1, 0), KVDate(1, 23, 0)), -120);
    EXPECT_EQ(GeneralUtils::GetDateDiff(KVDate(5, 5, 5), KVDate(5, 5, 5)), 0);
    // Four million days are 5760000000 minutes, more than an int holds; the product must be formed
    // in a wider type or checked before it is returned.
    EXPECT_THROW(GeneralUtils::GetDateDiff(KVDate(-2000000, 0, 0), KVDate(2000000, 0, 0)),
                 std::overflow_error);
}

TEST(MinToNextDay, MinutesUntilMidnight) {
    // Midnight counts as the start of its day, so a full day remains and the result is 1440, not
    // 0.
    EXPECT_EQ(GeneralUtils::MinToNextDay(KVDate(1, 0, 0)), 1440);
    EXPECT_EQ(GeneralUtils::MinToNextDay(KVDate(1, 23, 59)), 1);
    EXPECT_EQ(GeneralUtils::MinToNextDay(KVDate(9, 9, 0)), 900);
}

TEST(KVDate, WeekdaysWrapAndDayZeroOrLessIsMonday) {
    const char* names[] = {"Monday", "Tuesday",  "Wednesday", "Thursday",
                           "Friday", "Saturday", "Sunday"};
    // Three full weeks. Day 1 is index 0, and day 8 gives 7 % 7 = 0, Monday again.
    for (int d = 1; d <= 21; ++d) {
        EXPECT_EQ(KVDate(d, 0, 0).dayOfWek, names[(d - 1) % 7]) << d;
    }
    EXPECT_EQ(KVDate(0, 0, 0).dayOfWek, "Monday");
    EXPECT_EQ(KVDate(-9, 0, 0).dayOfWek, "Monday");
    // The smallest int is written as a difference because its digits alone don't fit an int.
    // Subtracting one from it would overflow, so the zero-or-less case can't go through the usual
    // day - 1.
    EXPECT_EQ(KVDate(-2147483647 - 1, 0, 0).dayOfWek, "Monday");
    // 2147483646 is divisible by 7, so the last possible day is a Monday too.
    EXPECT_EQ(KVDate(2147483647, 0, 0).dayOfWek, names[(2147483647 - 1) % 7]);
}

// The numeric constructor neither checks nor carries, while the text constructor refuses an hour
// of 24 or a minute of 60.
TEST(KVDate, ConstructorKeepsUnnormalisedValues) {
    const KVDate d(1, 25, 61);
    EXPECT_EQ(d.hour, 25);
    EXPECT_EQ(d.minute, 61);
}

// Reading accepts leading zeros but writing drops them, so a date can come back as a different
// text with the same value.
TEST(KVDate, NewGameTextParsesAndIsWrittenWithoutLeadingZeros) {
    const KVDate d("1:9:00");
    EXPECT_EQ(d.day, 1);
    EXPECT_EQ(d.hour, 9);
    EXPECT_EQ(d.minute, 0);
    EXPECT_EQ(d.dayOfWek, "Monday");
    EXPECT_EQ(d.ToSavedString(), "1:9:0");
    EXPECT_EQ(KVDate(3, 14, 5).ToSavedString(), "3:14:5");
    EXPECT_EQ(KVDate("0003:014:05").ToSavedString(), "3:14:5");
}

TEST(KVDate, TimeToStringPadsWithZero) {
    EXPECT_EQ(KVDate(1, 9, 5).TimeToString(), "09:05");
    EXPECT_EQ(KVDate(1, 0, 0).TimeToString(), "00:00");
    EXPECT_EQ(KVDate(1, 10, 10).TimeToString(), "10:10");
    EXPECT_EQ(KVDate(1, 23, 59).TimeToString(), "23:59");
}

TEST(KVDate, Comparisons) {
    const KVDate a(2, 10, 30);
    const KVDate b(2, 10, 31);
    // Later than b although its hour is smaller: the day decides first.
    const KVDate c(3, 0, 0);
    EXPECT_TRUE(a.IsBefore(b));
    EXPECT_FALSE(b.IsBefore(a));
    EXPECT_TRUE(b.IsAfter(a));
    EXPECT_FALSE(a.IsAfter(a));
    EXPECT_TRUE(a.IsBeforeOrEquals(a));
    EXPECT_TRUE(a.IsAfterOrEquals(a));
    // Both ends belong to the interval.
    EXPECT_TRUE(a.IsInInterval(a, c));
    EXPECT_TRUE(c.IsInInterval(a, c));
    EXPECT_TRUE(b.IsInInterval(a, c));
    EXPECT_FALSE(KVDate(1, 23, 59).IsInInterval(a, c));
    KVDate renamed = a.Copy();
    renamed.dayOfWek = "Sunday";
    EXPECT_TRUE(renamed.EqualsDate(a));             // the weekday name is not compared
    EXPECT_EQ(renamed.Copy().dayOfWek, "Tuesday");  // Copy recomputes it
}

// Empty on purpose; it names the suite and carries the text as parameter.
class MalformedDates : public ::testing::TestWithParam<const char*> {};

TEST_P(MalformedDates, RaiseSaveFormatError) {
    EXPECT_THROW(KVDate{std::string_view(GetParam())}, SaveFormatError);
}

// Covers missing and empty fields, letters, blanks, signs, wrong separators, values out of range
// and a day too large for an int. Hour 24, minute 60 and day 0 are the first values outside their
// ranges. The last text begins with bytes that are not an ASCII digit. A surplus fourth field
// isn't listed, since the save tests expect it to load.
INSTANTIATE_TEST_SUITE_P(Part1_1, MalformedDates,
                         ::testing::Values("", "1", "1:9", "a:9:00", "1:9:0x", " 1:9:00", "1:9:00 ",
                                           "+1:9:00", "1::00", "1:24:00", "1:-1:00", "1:9:60",
                                           "0:9:00", "-1:9:00", "99999999999:0:0", ":::", "1;9;00",
                                           "\xef\xbc\x91:9:00"));

}  // namespace
