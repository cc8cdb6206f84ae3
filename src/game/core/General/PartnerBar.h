#pragma once
#include <cstdint>
#include <limits>

#include "General/KVDate.h"

namespace Korvani::General {

class Relation;
class RomanceStandardRelation;

// A partner's romance bar empties by itself: 50 a game day, counted while the player looks at
// the partner's panel and caught up when it opens; a partner whose bar has stayed empty for two
// game days leaves. The level with its fraction (`currLevel`) lives with the open panel; the
// relation keeps a whole level and a date that lie on the same draining line: the level rounded
// up, dated the minute the bar stood at it. So the fraction is never lost: looking at a partner
// costs nothing, however often the panel opens, and the bar is empty only once it has drained
// to 0, at the moment it did.
class PartnerBar {
  public:
    // 50 per day of 1440 minutes, as a float: 50 / rate is just below 1440 in single precision,
    // so a bar of 50 empties 1439 whole minutes after its last change.
    static constexpr float kDrainPerMinute = 0.034722224f;
    static constexpr std::int32_t kBreakUpMinutes = 2880;
    // The panel's level while no partner's bar is tracked.
    static constexpr float kUntracked = std::numeric_limits<float>::infinity();

    enum class Outcome { Untracked, Tracking, BrokeUp };

    // When the panel opens: a partner's bar loses what it drained since its last change; if it
    // emptied meanwhile, the relation records the moment it reached 0. Returns the panel's
    // level: the drained level with its fraction, 0 for an empty bar whose emptying moment
    // stands, kUntracked otherwise (no partner, or a bar that emptied while the player was away,
    // which the next frame reads as 0).
    static float CatchUp(Relation* relation, const KVDate& now);
    // One running frame of `minutes` game minutes: the partner leaves once the bar has been
    // empty for kBreakUpMinutes, else the bar drains (never below 0) and the relation follows
    // it, dated now, until it is empty. `currLevel` is the panel's level.
    static Outcome Frame(Relation* relation, float& currLevel, float minutes, const KVDate& now);

    // Whole game minutes from `from` to `to`, in 64 bits: dates far apart never overflow.
    static std::int64_t MinutesBetween(const KVDate& from, const KVDate& to);
    // The date `minutes` before `date`, not before day 1 at 00:00.
    static KVDate MinutesBefore(const KVDate& date, std::int64_t minutes);

  private:
    // Records the drained level `level` (0 or more) as of now: the whole level above it, dated
    // when the bar stood there.
    static void Record(RomanceStandardRelation& romance, float level, const KVDate& now);
};

}  // namespace Korvani::General
