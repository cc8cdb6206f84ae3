/*
 * Decides whether a goal is reached by comparing addresses, so an equal copy does not count.
 */
#include "General/GameObjective.h"

#include "General/GameData.h"

namespace Korvani::General {

bool GameObjective::IsAttained() const {
    for (const auto& goal : GameData::attainedGameObjectives) {
        if (goal.get() == this) {
            return true;
        }
    }
    return false;
}

}  // namespace Korvani::General
