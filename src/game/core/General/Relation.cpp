/*
 * Moves one acquaintance through friendship and romance in answer to signed factors. Friendship
 * runs on a single scale that carries over from one star to the next. Romance is a small state
 * machine held in romanceRelation: an ordinary romance turns into a proposition when its bar
 * fills, a withdrawn proposition falls back to an ordinary romance, and BecomePartners and BreakUp
 * start and end the partnership. Each of these changes replaces the whole state object, so a
 * pointer from Standard or Proposition must not be kept across them. Friends and partners are also
 * recorded in GameData::statistics.
 */
#include "General/Relation.h"

#include <algorithm>
#include <stdexcept>

#include "General/GameData.h"
#include "General/GeneralUtils.h"
#include "General/RomancePropositionRelation.h"
#include "General/RomanceStandardRelation.h"

namespace Korvani::General {

namespace {
constexpr int kGoalFiveStarFriend = 0;
constexpr int kGoalPartner = 1;
constexpr std::int32_t kPartnersFirstLevel = 50;
constexpr int kGoalTenFriends = 18;
constexpr std::size_t kTenFriends = 10;
}  // namespace

Relation::Relation(std::shared_ptr<const NPC> theNPC_)
    : Relation(std::move(theNPC_), 0, 0,
               std::make_unique<RomanceStandardRelation>(false, 0, std::nullopt)) {}

Relation::Relation(std::shared_ptr<const NPC> theNPC_, std::int32_t friendLevel_,
                   std::int32_t nStars_, std::unique_ptr<RomanceRelation> romanceRelation_)
    : theNPC(std::move(theNPC_)),
      friendLevel(friendLevel_),
      nStars(nStars_),
      romanceRelation(std::move(romanceRelation_)) {
    // Tests the member, because the parameter has already been moved from and is null here.
    if (!romanceRelation) {
        throw std::invalid_argument("a relation needs a romance state");
    }
}

// Clone keeps the concrete kind of romance; the null test covers a source that was moved from.
Relation::Relation(const Relation& other)
    : theNPC(other.theNPC),
      friendLevel(other.friendLevel),
      nStars(other.nStars),
      romanceRelation(other.romanceRelation ? other.romanceRelation->Clone() : nullptr) {}

Relation& Relation::operator=(const Relation& other) {
    if (this != &other) {
        // The copy is finished before this object changes, so a Clone that throws leaves the
        // target as it was.
        Relation copy(other);
        *this = std::move(copy);
    }
    return *this;
}

RomanceStandardRelation* Relation::Standard() const {
    return dynamic_cast<RomanceStandardRelation*>(romanceRelation.get());
}

RomancePropositionRelation* Relation::Proposition() const {
    return dynamic_cast<RomancePropositionRelation*>(romanceRelation.get());
}

bool Relation::IsPartner() const {
    const RomanceStandardRelation* standard = Standard();
    return standard != nullptr && standard->together;
}

void Relation::BecomePartners(const KVDate& now) {
    romanceRelation = std::make_unique<RomanceStandardRelation>(true, kPartnersFirstLevel, now);
    auto& partners = GameData::statistics.partnersList;
    // Compares by address, so someone who becomes a partner a second time is not listed twice.
    if (std::none_of(partners.begin(), partners.end(),
                     [&](const auto& npc) { return npc.get() == theNPC.get(); })) {
        partners.push_back(theNPC);
    }
    GeneralUtils::GameObjectiveIsAttained(kGoalPartner);
}

void Relation::BreakUp() {
    romanceRelation = std::make_unique<RomanceStandardRelation>(false, 0, std::nullopt);
}

void Relation::UpdateFriendLevel(std::int32_t factor) {
    // Within the callers' range (-101..101) this is exactly the star-by-star friendship rule;
    // a wider factor crosses several stars instead of leaving a level outside 0..100. 64-bit
    // arithmetic: no overflow whatever the factor.
    constexpr std::int64_t kStep = kMaxLevel + 1;
    constexpr std::int64_t kLow = kMinStars * kStep;
    constexpr std::int64_t kHigh = kMaxStars * kStep + kMaxLevel;
    // Two stars at level 95 is 2 * 101 + 95 = 297; a factor of 10 gives 307, which splits back
    // into 3 stars, level 4.
    const std::int64_t before = static_cast<std::int64_t>(nStars) * kStep + friendLevel;
    const std::int64_t after = std::clamp(before + factor, kLow, kHigh);
    if (after == kLow && nStars == kMinStars) {
        friendLevel = 0;  // held at the bottom: the rule ends here
        return;
    }
    // Integer division truncates towards zero, so negative totals are rounded down by hand to keep
    // the level in 0..100: -7 gives -(107 / 101) = -1 star and level -7 + 101 = 94.
    const std::int64_t stars = after >= 0 ? after / kStep : -((-after + kStep - 1) / kStep);
    nStars = static_cast<std::int32_t>(std::min<std::int64_t>(stars, kMaxStars));
    friendLevel = static_cast<std::int32_t>(after - static_cast<std::int64_t>(nStars) * kStep);

    if (nStars == kMaxStars) {
        GeneralUtils::GameObjectiveIsAttained(kGoalFiveStarFriend);
    }
    if (nStars >= 0) {
        auto& friends = GameData::statistics.friendsObtained;
        const bool known = std::any_of(friends.begin(), friends.end(),
                                       [&](const auto& npc) { return npc.get() == theNPC.get(); });
        if (!known) {
            friends.push_back(theNPC);
            // Equality, not "at least", so the goal is reported only by the addition that makes
            // the list ten long.
            if (friends.size() == kTenFriends) {
                GeneralUtils::GameObjectiveIsAttained(kGoalTenFriends);
            }
        }
    }
}

void Relation::UpdateRomanceLevel(std::int32_t factor) {
    if (auto* standard = Standard()) {
        std::int64_t f = static_cast<std::int64_t>(standard->romanceLevel) + factor;
        if (standard->together) {
            if (f >= 101) {
                f = 100;
            }
            if (f <= 0) {
                if (standard->romanceLevel == 0) {
                    return;  // already empty: keep the moment it emptied
                }
                f = 0;
            }
            standard->romanceLevel = static_cast<std::int32_t>(f);
            standard->dateLastUpdate = GameData::currDate.Copy();
            return;
        }
        if (f >= 100) {
            // The assignment destroys the object that standard points to, so nothing may use it
            // afterwards.
            romanceRelation = std::make_unique<RomancePropositionRelation>(
                GeneralUtils::GetRandomRomanceObjectives());
            return;
        }
        standard->romanceLevel = static_cast<std::int32_t>(std::max<std::int64_t>(f, 0));
        return;
    }
    if (factor > 0) {
        return;  // a proposition stands against praise
    }
    // The withdrawn proposition counts as a full bar: a factor of -30 leaves 70, and anything
    // below -100 leaves 0.
    const std::int64_t level = std::max<std::int64_t>(static_cast<std::int64_t>(factor) + 100, 0);
    romanceRelation = std::make_unique<RomanceStandardRelation>(
        false, static_cast<std::int32_t>(level), std::nullopt);
}

}  // namespace Korvani::General
