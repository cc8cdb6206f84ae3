#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/KVDate.h"

namespace Korvani::General {

class KVEvent;

// The rules of the event planner's form: the event types it offers, the day and time it steps
// through, the start it computes and the refusals of a plan that cannot be kept.
class EventPlan {
  public:
    static constexpr std::array<const char*, 4> kTypeTitles{"Restaurant", "Entertainment",
                                                            "Home party", "Galant meal"};
    static constexpr const char* kToday = "Today";
    static constexpr const char* kTooManyGuests = "You can not invite more than 6 people";
    static constexpr const char* kNoGuest = "Please add at least one guest to the event";
    static constexpr const char* kTooSoon =
        "The event date must be at least 2 hours after the current date";
    static constexpr const char* kConflict =
        "The event could not be created due to a scheduling conflict";
    // A plan starts at least this far ahead; two events keep this much time between them.
    static constexpr std::int32_t kMinutesAhead = 120;
    static constexpr std::int32_t kMinutesBetween = 30;

    struct Time {
        std::int32_t hour = 0;
        std::int32_t minute = 0;
    };

    // The weekdays from Monday, today's one reading "Today".
    static std::array<std::string, 7> DayList(const KVDate& today);
    // The day before and after `shown` in the list, wrapping round.
    static std::string DayBefore(const std::string& shown, const KVDate& today);
    static std::string DayAfter(const std::string& shown, const KVDate& today);
    // Half-hour steps within one day: 10:30 -> 10:00 -> 09:30, 00:00 -> 23:30; and forward.
    static Time TimeBefore(Time time);
    static Time TimeAfter(Time time);
    static std::string TimeText(Time time);
    // The start on the shown day (0 to 6 days ahead) at the shown time.
    static KVDate StartDate(const std::string& dayShown, Time time, const KVDate& today);

    // Why the plan cannot be kept (no guest, less than two hours ahead, a conflict), or empty.
    static std::string Refusal(const KVEvent& plan, const KVDate& now,
                               const std::vector<std::shared_ptr<KVEvent>>& planned);
    // Whether two events' times, each with the half hour after it, overlap or touch.
    static bool Conflicts(const KVEvent& a, const KVEvent& b);
};

}  // namespace Korvani::General
