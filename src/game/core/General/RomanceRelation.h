#pragma once
#include <memory>

namespace Korvani::General {

// The romance state of a relation: RomanceStandardRelation or RomancePropositionRelation.
class RomanceRelation {
  public:
    virtual ~RomanceRelation() = default;
    virtual std::unique_ptr<RomanceRelation> Clone() const = 0;

  protected:
    RomanceRelation() = default;
    RomanceRelation(const RomanceRelation&) = default;
    RomanceRelation& operator=(const RomanceRelation&) = default;
};

}  // namespace Korvani::General
