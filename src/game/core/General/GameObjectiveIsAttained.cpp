// Reaching a goal: it is recorded, paid, may set off the money goals, and is announced by a window
// of the active scene's controller (ObjectiveWindowHost).
#include <algorithm>
#include <limits>
#include <stdexcept>

#include "General/GameData.h"
#include "General/GameParams.h"
#include "General/GameParamsContainer.h"
#include "General/GeneralUtils.h"
#include "General/ObjectiveWindowHost.h"
#include "engine/Runtime.h"

namespace Korvani::General {

namespace {

void AnnounceObjective(int indexObjective) {
    Engine::Scene* scene =
        Engine::Runtime::Exists() ? Engine::Runtime::Instance().scenes.Active() : nullptr;
    ObjectiveWindowHost* host = scene ? ObjectiveWindowHost::Find(*scene) : nullptr;
    if (host == nullptr) {
        throw std::logic_error("goal " + std::to_string(indexObjective) +
                               " reached where no scene controller can show its window");
    }
    host->ShowObjectiveAchieved(indexObjective);
}

}  // namespace

std::string GeneralUtils::ObjectiveAchievedText(int indexObjective) {
    const auto& goal =
        GameParams::gameParams->gameObjectives.at(static_cast<std::size_t>(indexObjective));
    return "Objective achieved : " + goal->getText() + ". Reward : $" +
           std::to_string(goal->reward);
}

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
    // 5. The money goals' windows of step 4 have opened already, so this one lies on top.
    AnnounceObjective(indexObjective);
}

}  // namespace Korvani::General
