#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/KVDate.h"
#include "General/NPC.h"

namespace Korvani::General {

// A planned event: a home party ("inviteAtHome") or an outing ("restaurant",
// "entertainment", "galantMeal") with 1 to 6 guests. Held by shared_ptr: the running event and
// the recently failed one are compared with GameData::events by identity.
class KVEvent {
  public:
    static constexpr const char* kRestaurant = "restaurant";
    static constexpr const char* kEntertainment = "entertainment";
    static constexpr const char* kInviteAtHome = "inviteAtHome";
    static constexpr const char* kGalantMeal = "galantMeal";
    static constexpr std::size_t kMaxGuests = 6;
    static bool IsKnownType(const std::string& type);

    KVEvent() = default;
    KVEvent(std::string eventType, std::vector<std::shared_ptr<const NPC>> guests, KVDate date);

    std::string eventType;
    std::vector<std::shared_ptr<const NPC>> guests;  // in invitation order
    KVDate date;                                     // the start

    bool IsHomeParty() const { return eventType == kInviteAtHome; }
    // 330 for a home party, 60 x guests + 30 for an outing.
    std::int32_t GetEventDuration() const;
    // 4 for a home party, 2 x guests + 1 for an outing.
    std::int32_t GetNSteps() const;
    // Minutes of a step (1-based): 30, 30, 240, 30 for a home party, 30 for every outing step.
    std::int32_t GetStepDuration(std::int32_t step) const;
    // The step's instruction; for an outing, a step outside 1..2G+1 throws std::out_of_range.
    std::string GetInstruction(std::int32_t step) const;
    std::string GetTitle() const;
    KVDate GetEndDate() const;

    // Relative to GameData::currDate.
    bool TimeEvtPassed() const;
    bool HasStarted() const;
    // The step the timetable is in now; std::logic_error unless started and not passed.
    std::int32_t GetStepFromCurrTime() const;
    std::string GetDescription() const;
};

}  // namespace Korvani::General
