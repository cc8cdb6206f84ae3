#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "General/KVDate.h"
#include "General/WorkObjective.h"

namespace Korvani::General {

// A job of the catalogue; only hour and minute of the two times count (day is 1).
struct Job {
    std::string title;
    std::string place;  // name of the city building where it is worked
    std::vector<std::shared_ptr<const WorkObjective>> conditions;
    KVDate timeBeginning;
    KVDate timeEnd;
    std::int32_t salary = 0;  // dollars per shift
};

}  // namespace Korvani::General
