/*
 * Stores the bar, partnership flag and date exactly as given, leaving range and date rules to its
 * callers, and clones itself by plain copy.
 */
#include "General/RomanceStandardRelation.h"

namespace Korvani::General {

RomanceStandardRelation::RomanceStandardRelation(bool together_, std::int32_t romanceLevel_,
                                                 std::optional<KVDate> dateLastUpdate_)
    : together(together_),
      romanceLevel(romanceLevel_),
      dateLastUpdate(std::move(dateLastUpdate_)) {}

std::unique_ptr<RomanceRelation> RomanceStandardRelation::Clone() const {
    return std::make_unique<RomanceStandardRelation>(*this);
}

}  // namespace Korvani::General
