#pragma once
#include <cstdint>
#include <string>

namespace Korvani::General {

struct Car {
    std::int32_t price = 0;
    std::string thumbnail;  // picture id in content
    std::string prefab;     // car model id in content
};

}  // namespace Korvani::General
