#pragma once
#include <vector>

#include "General/RomanceParametrizedObjective.h"
#include "General/RomanceRelation.h"

namespace Korvani::General {

// The townsperson's three conditions for becoming the player's partner; the bar counts as full.
class RomancePropositionRelation : public RomanceRelation {
  public:
    static constexpr std::size_t kNObjectives = 3;

    // Throws std::invalid_argument unless there are exactly three objectives.
    explicit RomancePropositionRelation(std::vector<RomanceParametrizedObjective> objectives);
    std::unique_ptr<RomanceRelation> Clone() const override;

    std::vector<RomanceParametrizedObjective> objectives;
};

}  // namespace Korvani::General
