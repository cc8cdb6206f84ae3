#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace Korvani::General {

// Raw car data as content/cars.json holds it: three parallel arrays.
struct CarPool {
    std::vector<std::string> prefabs;
    std::vector<std::int32_t> prices;
    std::vector<std::string> thumbnails;
};

}  // namespace Korvani::General
