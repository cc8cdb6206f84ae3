#pragma once
#include <cstdint>
#include <optional>

#include "General/KVDate.h"
#include "General/RomanceRelation.h"

namespace Korvani::General {

// A running romance: the bar (0 to 100) and, for partners, when it last changed.
class RomanceStandardRelation : public RomanceRelation {
  public:
    RomanceStandardRelation(bool together, std::int32_t romanceLevel,
                            std::optional<KVDate> dateLastUpdate);
    std::unique_ptr<RomanceRelation> Clone() const override;

    bool together;
    std::int32_t romanceLevel;
    std::optional<KVDate> dateLastUpdate;  // none when not together
};

}  // namespace Korvani::General
