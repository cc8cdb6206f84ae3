#pragma once
#include <cstdint>
#include <memory>

#include "General/KVEvent.h"

namespace Korvani::General {

// The running event: which one, its 1-based step, the minutes left in that step.
struct KVEventData {
    std::shared_ptr<KVEvent> evt;
    std::int32_t step = 1;
    std::int32_t minLeft = 30;
};

}  // namespace Korvani::General
