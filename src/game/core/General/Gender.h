/*
 * Gives the two genders fixed 32-bit values, 0 and 1.
 */
#pragma once
#include <cstdint>

namespace Korvani::General {

enum class Gender : std::int32_t { Male = 0, Female = 1 };

}  // namespace Korvani::General
