#pragma once
#include <cstdint>

namespace Korvani::General {

// A grid cell or a footprint in cells: two 32-bit whole numbers.
struct Vector2Int {
    std::int32_t x = 0;
    std::int32_t y = 0;
    constexpr bool operator==(const Vector2Int&) const = default;
};

}  // namespace Korvani::General
