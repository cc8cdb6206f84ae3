#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace Korvani::General {

// One of the twenty goals. Attained when GameData::attainedGameObjectives holds this very object.
class GameObjective {
  public:
    std::function<std::string()> getText;
    std::function<std::string()> getProgressionText;  // empty once attained
    std::int32_t reward = 0;

    bool IsAttained() const;
};

}  // namespace Korvani::General
