#pragma once
#include <memory>
#include <string>

#include "General/RomanceObjective.h"

namespace Korvani::General {

// One demand of one townsperson: a romance condition with its drawn parameters.
struct RomanceParametrizedObjective {
    std::shared_ptr<const RomanceObjective> objective;
    RomanceObjective::Params parameters;

    std::string GetText() const { return objective->getText(parameters); }
    std::string GetProgressionText() const { return objective->getProgressionText(parameters); }
    bool IsAttained() const { return objective->IsAttained(parameters); }
};

}  // namespace Korvani::General
