#pragma once
#include <functional>

#include "engine/Routine.h"

namespace Korvani::General {

// Counts the seconds of an action in running game time: after each counted second n below
// nSeconds it calls eachSecondAction(n); it ends once nSeconds have counted. Seconds while
// `frozen()` holds (the scene's clock is frozen) pass without counting. The house and city
// controllers' own CountTimeForAction await it and then run their end action.
Engine::Routine CountTimeForAction(int nSeconds, std::function<bool()> frozen,
                                   std::function<void(int)> eachSecondAction);

}  // namespace Korvani::General
