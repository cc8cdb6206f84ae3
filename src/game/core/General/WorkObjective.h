#pragma once
#include <functional>
#include <string>

namespace Korvani::General {

// A condition of a job. Attained when its progression text is empty.
class WorkObjective {
  public:
    virtual ~WorkObjective() = default;

    std::function<std::string()> getText;
    std::function<std::string()> getProgressionText;

    bool IsAttained() const { return getProgressionText().empty(); }
};

}  // namespace Korvani::General
