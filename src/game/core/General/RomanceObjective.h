#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {
class Random;
}

namespace Korvani::General {

// A parameterised romance condition. Parameters are whole numbers.
class RomanceObjective {
  public:
    using Params = std::vector<std::int32_t>;

    std::function<std::string(const Params&)> getText;
    std::function<std::string(const Params&)> getProgressionText;  // empty = met
    std::function<Params(Engine::Random&)> getRandomParams;
    // Reads the saved pieces; throws SaveFormatError for a wrong count or value.
    std::function<Params(const std::vector<std::string>&)> getParamsFromStr;
    std::function<std::vector<std::string>(const Params&)> getStrFromParams;

    bool IsAttained(const Params& parameters) const {
        return getProgressionText(parameters).empty();
    }
};

}  // namespace Korvani::General
