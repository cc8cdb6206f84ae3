#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "General/NPC.h"

namespace Korvani::General {

// Counters and lists read by goals and romance conditions.
struct Statistics {
    std::vector<std::shared_ptr<const NPC>> peopleKissed;
    std::vector<std::shared_ptr<const NPC>> partnersList;
    std::int32_t nEventOrganized = 0;
    std::int32_t nGalantMealsSuccessful = 0;
    std::vector<std::shared_ptr<const NPC>> friendsObtained;  // each at most once
};

}  // namespace Korvani::General
