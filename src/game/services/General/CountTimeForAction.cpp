/*
 * Counts one unfrozen second at a time; for nSeconds 3 it reports 1 and 2, and for 0 it ends at
 * once.
 */
#include "General/CountTimeForAction.h"

namespace Korvani::General {

Engine::Routine CountTimeForAction(int nSeconds, std::function<bool()> frozen,
                                   std::function<void(int)> eachSecondAction) {
    for (int count = 1; count <= nSeconds; ++count) {
        const Engine::WaitUnfrozenSeconds second{1, frozen};
        co_await second;
        if (count < nSeconds && eachSecondAction)
            eachSecondAction(count);
    }
}

}  // namespace Korvani::General
