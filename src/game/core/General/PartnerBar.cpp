#include "General/PartnerBar.h"

#include <algorithm>
#include <cmath>

#include "General/GeneralUtils.h"
#include "General/Relation.h"
#include "General/RomanceStandardRelation.h"

namespace Korvani::General {

namespace {

// The romance of a partner, or null.
RomanceStandardRelation* PartnerRomance(Relation* relation) {
    if (relation == nullptr)
        return nullptr;
    RomanceStandardRelation* standard = relation->Standard();
    return standard != nullptr && standard->together ? standard : nullptr;
}

}  // namespace

std::int64_t PartnerBar::MinutesBetween(const KVDate& from, const KVDate& to) {
    const std::int64_t days = static_cast<std::int64_t>(to.day) - from.day;
    const std::int64_t inTo = static_cast<std::int64_t>(to.hour) * 60 + to.minute;
    const std::int64_t inFrom = static_cast<std::int64_t>(from.hour) * 60 + from.minute;
    return days * 1440 + inTo - inFrom;
}

KVDate PartnerBar::MinutesBefore(const KVDate& date, std::int64_t minutes) {
    const std::int64_t since = (static_cast<std::int64_t>(date.day) - 1) * 1440 +
                               static_cast<std::int64_t>(date.hour) * 60 + date.minute;
    const std::int64_t at = std::max<std::int64_t>(since - minutes, 0);
    return KVDate(static_cast<std::int32_t>(at / 1440 + 1),
                  static_cast<std::int32_t>(at % 1440 / 60), static_cast<std::int32_t>(at % 60));
}

void PartnerBar::Record(RomanceStandardRelation& romance, float level, const KVDate& now) {
    const float whole = std::ceil(level);
    // The bar stood at `whole` this many minutes ago; under half a minute is now.
    const auto lag = std::lround((whole - level) / kDrainPerMinute);
    romance.romanceLevel = static_cast<std::int32_t>(whole);
    romance.dateLastUpdate = lag > 0 ? MinutesBefore(now, lag) : now.Copy();
}

float PartnerBar::CatchUp(Relation* relation, const KVDate& now) {
    RomanceStandardRelation* romance = PartnerRomance(relation);
    if (romance == nullptr)
        return kUntracked;
    if (romance->romanceLevel == 0)
        return 0;
    // A partner's bar always has its date; one that lacks it has drained nothing yet.
    const KVDate last = romance->dateLastUpdate.value_or(now);
    // A date after now (a clock set back) drains nothing rather than filling the bar.
    const std::int64_t minutes = std::max<std::int64_t>(MinutesBetween(last, now), 0);
    const float level = static_cast<float>(romance->romanceLevel);
    const float drained = level - kDrainPerMinute * static_cast<float>(minutes);
    if (drained > 0) {
        Record(*romance, drained, now);
        return drained;
    }
    // Emptied while the player was away: at the moment the bar reached 0.
    const auto toEmpty = static_cast<std::int32_t>(level / kDrainPerMinute);
    romance->romanceLevel = 0;
    romance->dateLastUpdate = GeneralUtils::AddMinToDate(last, toEmpty);
    return kUntracked;
}

PartnerBar::Outcome PartnerBar::Frame(Relation* relation, float& currLevel, float minutes,
                                      const KVDate& now) {
    RomanceStandardRelation* romance = PartnerRomance(relation);
    if (romance == nullptr) {
        currLevel = kUntracked;
        return Outcome::Untracked;
    }
    if (romance->romanceLevel == 0 && romance->dateLastUpdate &&
        MinutesBetween(*romance->dateLastUpdate, now) >= kBreakUpMinutes) {
        relation->BreakUp();
        currLevel = kUntracked;
        return Outcome::BrokeUp;
    }
    if (currLevel == kUntracked)
        currLevel = static_cast<float>(romance->romanceLevel);
    currLevel = std::max(currLevel - kDrainPerMinute * minutes, 0.0f);
    if (romance->romanceLevel > 0)
        Record(*romance, currLevel, now);
    return Outcome::Tracking;
}

}  // namespace Korvani::General
