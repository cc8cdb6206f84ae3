#pragma once
#include <cstdint>
#include <memory>

#include "General/KVDate.h"
#include "General/NPC.h"
#include "General/RomanceRelation.h"

namespace Korvani::General {

class RomanceStandardRelation;
class RomancePropositionRelation;

// The player's acquaintance with one townsperson. Copies are deep.
class Relation {
  public:
    static constexpr std::int32_t kMinStars = -5;
    static constexpr std::int32_t kMaxStars = 5;
    static constexpr std::int32_t kMaxLevel = 100;

    // A new acquaintance: level 0, 0 stars, RomanceStandardRelation(false, 0, none).
    explicit Relation(std::shared_ptr<const NPC> theNPC);
    Relation(std::shared_ptr<const NPC> theNPC, std::int32_t friendLevel, std::int32_t nStars,
             std::unique_ptr<RomanceRelation> romanceRelation);
    Relation(const Relation& other);
    Relation& operator=(const Relation& other);
    Relation(Relation&&) noexcept = default;
    Relation& operator=(Relation&&) noexcept = default;
    ~Relation() = default;

    // Friendship as one scale of 101 steps per star, held between -5 stars level 0 and 5 stars
    // level 100; reaches goals 0 (5 stars) and 18 (10 friends obtained).
    void UpdateFriendLevel(std::int32_t factor);
    // Romance: partners clamp to 0..100 and date the change, others turn into a proposition at
    // 100, a proposition is withdrawn by a factor of 0 or less.
    void UpdateRomanceLevel(std::int32_t factor);

    // The townsperson accepted the player's request: partners, the bar half full from `now`;
    // the townsperson joins the partners ever had (once) and goal 1 is reached.
    void BecomePartners(const KVDate& now);
    // The partner leaves: not together, an empty bar, no date.
    void BreakUp();

    // The romance state as one of its two kinds, or null.
    RomanceStandardRelation* Standard() const;
    RomancePropositionRelation* Proposition() const;
    // A running romance as partners.
    bool IsPartner() const;

    std::shared_ptr<const NPC> theNPC;
    std::int32_t friendLevel = 0;
    std::int32_t nStars = 0;
    std::unique_ptr<RomanceRelation> romanceRelation;
};

}  // namespace Korvani::General
