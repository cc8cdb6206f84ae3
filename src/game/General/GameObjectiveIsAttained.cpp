// Reaching a goal, steps 1 to 4. Step 5, the "Objective achieved" window, belongs to
// the window kit: it plugs in through GeneralUtils::onObjectiveAttained.
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"

namespace Korvani::General {

std::function<void(int indexObjective)> GeneralUtils::onObjectiveAttained;

void GeneralUtils::GameObjectiveIsAttained(int indexObjective) {
    if (!GameParams::gameParams) {
        throw std::logic_error("GameObjectiveIsAttained: no catalogue is published");
    }
    const auto& goals = GameParams::gameParams->gameObjectives;
    if (indexObjective < 0 || static_cast<std::size_t>(indexObjective) >= goals.size()) {
        throw std::out_of_range("GameObjectiveIsAttained: no goal " +
                                std::to_string(indexObjective));
    }
    const auto& goal = goals[static_cast<std::size_t>(indexObjective)];
    // 1. once only
    if (goal->IsAttained()) {
        return;
    }
    // 2., 3.
    GameData::attainedGameObjectives.push_back(goal);
    const std::int64_t money = static_cast<std::int64_t>(GameData::money) + goal->reward;
    GameData::money = static_cast<std::int32_t>(
        std::min<std::int64_t>(money, std::numeric_limits<std::int32_t>::max()));
    // 4. a reward may set off the money goals, each of which may set off the next
    if (GameData::money >= 500) {
        GameObjectiveIsAttained(9);
    }
    if (GameData::money >= 1000) {
        GameObjectiveIsAttained(10);
    }
    if (GameData::money >= 10000) {
        GameObjectiveIsAttained(11);
    }
    // 5. HOOK: the window "Objective achieved : <text>. Reward : $<reward>" opens here. The
    // money goals' windows of step 4 have opened already, so this one lies on top.
    if (onObjectiveAttained) {
        onObjectiveAttained(indexObjective);
    }
}

}  // namespace Korvani::General
