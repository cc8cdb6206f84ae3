/*
 * Holds a proposition's conditions, refusing any count but three at construction, and clones
 * itself through the copy constructor, so the clone shares the objectives but owns its parameters.
 */
#include "General/RomancePropositionRelation.h"

#include <stdexcept>

namespace Korvani::General {

RomancePropositionRelation::RomancePropositionRelation(
    std::vector<RomanceParametrizedObjective> objectives_)
    : objectives(std::move(objectives_)) {
    if (objectives.size() != kNObjectives) {
        throw std::invalid_argument("a romance proposition needs exactly three conditions");
    }
}

std::unique_ptr<RomanceRelation> RomancePropositionRelation::Clone() const {
    return std::make_unique<RomancePropositionRelation>(*this);
}

}  // namespace Korvani::General
