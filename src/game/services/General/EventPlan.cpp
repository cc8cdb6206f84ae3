/*
 * Computes the planner's days, times and start dates and judges finished plans, keeping no state
 * between calls. Days are positions in a Monday-first list where today's name is replaced, so
 * stepping and dating are sums on indices. StartDate turns a shown day and time into a date, while
 * Refusal checks a plan against the clock and, through Conflicts, against the planned events.
 */
#include "General/EventPlan.h"

#include <algorithm>

#include "General/GeneralUtils.h"
#include "General/KVEvent.h"

namespace Korvani::General {

namespace {

constexpr std::array<const char*, 7> kWeekdays{"Monday", "Tuesday",  "Wednesday", "Thursday",
                                               "Friday", "Saturday", "Sunday"};

int WeekdayIndex(const KVDate& date) {
    const auto at = std::find(kWeekdays.begin(), kWeekdays.end(), date.dayOfWek);
    // An unknown weekday name counts as Monday, which keeps the index within the list.
    return at == kWeekdays.end() ? 0 : static_cast<int>(at - kWeekdays.begin());
}

// Position of the shown day in the list; a text not in it counts as "Today".
int DayIndex(const std::array<std::string, 7>& days, const std::string& shown,
             const KVDate& today) {
    const auto at = std::find(days.begin(), days.end(), shown);
    return at == days.end() ? WeekdayIndex(today) : static_cast<int>(at - days.begin());
}

// An event's window: from its start to half an hour after its end.
bool InWindow(const KVDate& date, const KVEvent& evt) {
    const KVDate after = GeneralUtils::AddMinToDate(evt.GetEndDate(), EventPlan::kMinutesBetween);
    return date.IsInInterval(evt.date, after);
}

}  // namespace

std::array<std::string, 7> EventPlan::DayList(const KVDate& today) {
    std::array<std::string, 7> days;
    for (std::size_t i = 0; i < days.size(); ++i)
        days[i] = kWeekdays[i];
    days[static_cast<std::size_t>(WeekdayIndex(today))] = kToday;
    return days;
}

std::string EventPlan::DayBefore(const std::string& shown, const KVDate& today) {
    const auto days = DayList(today);
    // Adding 6 steps back one place without going below zero: Monday, 0, becomes 6, Sunday.
    return days[static_cast<std::size_t>((DayIndex(days, shown, today) + 6) % 7)];
}

std::string EventPlan::DayAfter(const std::string& shown, const KVDate& today) {
    const auto days = DayList(today);
    return days[static_cast<std::size_t>((DayIndex(days, shown, today) + 1) % 7)];
}

EventPlan::Time EventPlan::TimeBefore(Time time) {
    if (time.minute != 0)
        return {time.hour, 0};
    // Midnight wraps to 23:30 without touching the day, which the form steps separately.
    return {time.hour == 0 ? 23 : time.hour - 1, 30};
}

EventPlan::Time EventPlan::TimeAfter(Time time) {
    if (time.minute == 30)
        return {time.hour == 23 ? 0 : time.hour + 1, 0};
    return {time.hour, 30};
}

std::string EventPlan::TimeText(Time time) {
    // The day 1 is only a filler; the text uses the time alone.
    return KVDate(1, time.hour, time.minute).TimeToString();
}

KVDate EventPlan::StartDate(const std::string& dayShown, Time time, const KVDate& today) {
    const auto days = DayList(today);
    int ahead = DayIndex(days, dayShown, today) - WeekdayIndex(today);
    // On a Thursday (3), "Monday" (0) gives -3, which becomes 4 days ahead.
    if (ahead < 0)
        ahead += 7;
    return KVDate(today.day + ahead, time.hour, time.minute);
}

bool EventPlan::Conflicts(const KVEvent& a, const KVEvent& b) {
    const KVDate aAfter = GeneralUtils::AddMinToDate(a.GetEndDate(), kMinutesBetween);
    const KVDate bAfter = GeneralUtils::AddMinToDate(b.GetEndDate(), kMinutesBetween);
    // Tested both ways because one window may enclose the other: for 12:00 to 18:00 and 14:00 to
    // 15:00, only the shorter event's times fall inside the other.
    return InWindow(a.date, b) || InWindow(aAfter, b) || InWindow(b.date, a) || InWindow(bAfter, a);
}

std::string EventPlan::Refusal(const KVEvent& plan, const KVDate& now,
                               const std::vector<std::shared_ptr<KVEvent>>& planned) {
    if (plan.guests.empty())
        return kNoGuest;
    // At 10:00 the limit is 12:00, so a plan for 11:30 is refused.
    if (GeneralUtils::AddMinToDate(now, kMinutesAhead).IsAfter(plan.date))
        return kTooSoon;
    for (const auto& evt : planned) {
        if (Conflicts(plan, *evt))
            return kConflict;
    }
    return {};
}

}  // namespace Korvani::General
