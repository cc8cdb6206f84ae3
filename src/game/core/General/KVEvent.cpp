/*
 * Works out an event's timetable, wording and state from its type, guest list and start, storing
 * no progress. Duration, step count, step lengths and instructions describe one timetable in
 * separate places, so they must change together: the step lengths add up to the duration. The
 * methods that depend on the clock read GameData::currDate at each call, so their answers move
 * with it.
 */
#include "General/KVEvent.h"

#include <stdexcept>

#include "General/GameData.h"
#include "General/GeneralUtils.h"

namespace Korvani::General {

bool KVEvent::IsKnownType(const std::string& type) {
    return type == kRestaurant || type == kEntertainment || type == kInviteAtHome ||
           type == kGalantMeal;
}

KVEvent::KVEvent(std::string eventType_, std::vector<std::shared_ptr<const NPC>> guests_,
                 KVDate date_)
    : eventType(std::move(eventType_)), guests(std::move(guests_)), date(std::move(date_)) {}

std::int32_t KVEvent::GetEventDuration() const {
    if (IsHomeParty()) {
        return 330;
    }
    // Two guests make 60 * 2 + 30 = 150 minutes, which is 5 steps of 30.
    return 60 * static_cast<std::int32_t>(guests.size()) + 30;
}

std::int32_t KVEvent::GetNSteps() const {
    if (IsHomeParty()) {
        return 4;
    }
    return 2 * static_cast<std::int32_t>(guests.size()) + 1;
}

std::int32_t KVEvent::GetStepDuration(std::int32_t step) const {
    // The condition groups as (home party and step 3), so 240 applies to that step alone; the step
    // is not range-checked.
    return IsHomeParty() && step == 3 ? 240 : 30;
}

std::string KVEvent::GetInstruction(std::int32_t step) const {
    if (IsHomeParty()) {
        switch (step) {
            case 1:
                return "Go home";
            case 2:
                return "Wait for the guests to arrive";
            case 3:
                return "Have fun!";
            // Takes step 4 and also any number out of range, whereas an outing throws for those.
            default:
                return "Wait for guests to leave";
        }
    }
    const auto g = static_cast<std::int32_t>(guests.size());
    // With 2 guests, steps 1 and 2 are pick-ups, 3 is the venue, 4 and 5 are drop-offs. Step 4
    // maps to guest 4 - 2 - 2 = 0, so guests are dropped in the order they were picked up.
    if (step >= 1 && step <= g) {
        return "Pick up " + guests[static_cast<std::size_t>(step - 1)]->name + " at his/her house";
    }
    if (step == g + 1) {
        return eventType == kEntertainment ? "Go to an entertainment center" : "Go to a restaurant";
    }
    if (step >= g + 2 && step <= 2 * g + 1) {
        return "Drop " + guests[static_cast<std::size_t>(step - g - 2)]->name + " at his/her house";
    }
    throw std::out_of_range("KVEvent::GetInstruction: step " + std::to_string(step) +
                            " of an outing with " + std::to_string(g) + " guest(s)");
}

std::string KVEvent::GetTitle() const {
    if (eventType == kRestaurant) {
        return "Restaurant";
    }
    if (eventType == kEntertainment) {
        return "Entertainment";
    }
    if (eventType == kInviteAtHome) {
        return "Home party";
    }
    return "Galant meal";
}

KVDate KVEvent::GetEndDate() const {
    return GeneralUtils::AddMinToDate(date, GetEventDuration());
}

bool KVEvent::TimeEvtPassed() const {
    // The end minute itself counts as passed: a home party begun at 18:00 is over at 23:30 sharp.
    return GetEndDate().IsBeforeOrEquals(GameData::currDate);
}

bool KVEvent::HasStarted() const {
    return !TimeEvtPassed() && date.IsBeforeOrEquals(GameData::currDate);
}

std::int32_t KVEvent::GetStepFromCurrTime() const {
    if (!HasStarted()) {
        throw std::logic_error("KVEvent::GetStepFromCurrTime of an event not running by the clock");
    }
    const KVDate& now = GameData::currDate;
    if (IsHomeParty()) {
        // The offsets are running totals of the step lengths: 30, 60, then 60 + 240 = 300. A
        // boundary minute belongs to the next step.
        if (now.IsBefore(GeneralUtils::AddMinToDate(date, 30))) {
            return 1;
        }
        if (now.IsBefore(GeneralUtils::AddMinToDate(date, 60))) {
            return 2;
        }
        if (now.IsBefore(GeneralUtils::AddMinToDate(date, 300))) {
            return 3;
        }
        return 4;
    }
    const std::int32_t n = GetNSteps();
    for (std::int32_t s = 1; s <= n; ++s) {
        // Step s ends 30 * s minutes after the start, so 95 minutes in, the first end still ahead
        // is 120 and the step is 4.
        if (now.IsBefore(GeneralUtils::AddMinToDate(date, 30 * s))) {
            return s;
        }
    }
    return n;  // not reached: a started, not passed outing is before its end
}

std::string KVEvent::GetDescription() const {
    std::string text =
        GetTitle() + " with " + (guests.empty() ? std::string() : guests.front()->name);
    const auto g = guests.size();
    if (g > 1) {
        text += " and " + std::to_string(g - 1) + " other " + (g == 2 ? "person " : "people");
    }
    if (date.day == GameData::currDate.day) {
        text += " today";
    } else {
        text += " on " + date.dayOfWek;
    }
    return text + " at " + date.TimeToString();
}

}  // namespace Korvani::General
