#include "Random.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace Engine {

Random::Random(std::uint64_t seed) : engine_(seed) {}

void Random::Seed(std::uint64_t seed) {
    engine_.seed(seed);
}

int Random::Range(int minInclusive, int maxInclusive) {
    if (minInclusive > maxInclusive) {
        throw std::invalid_argument("Random::Range: min is greater than max");
    }
    // Own mapping instead of std::uniform_int_distribution, so a seed gives the same draws with
    // every standard library: rejection sampling on the raw 64-bit output, no bias.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxInclusive) -
                                                          static_cast<std::int64_t>(minInclusive)) +
                               1u;
    const std::uint64_t limit = std::numeric_limits<std::uint64_t>::max() -
                                std::numeric_limits<std::uint64_t>::max() % span;
    std::uint64_t x = engine_();
    while (x >= limit) {
        x = engine_();
    }
    return static_cast<int>(static_cast<std::int64_t>(minInclusive) +
                            static_cast<std::int64_t>(x % span));
}

float Random::RangeFloat(float min, float max) {
    if (!(min <= max)) {
        throw std::invalid_argument(
            "Random::RangeFloat: min is greater than max (or not a number)");
    }
    // 24 random bits over 2^24 - 1 steps: 0 and 1 are both reachable, so are min and max.
    constexpr std::uint64_t kSteps = (1u << 24) - 1u;
    const double u = static_cast<double>(engine_() >> 40) / static_cast<double>(kSteps);
    const double value = static_cast<double>(min) + (static_cast<double>(max) - min) * u;
    return std::clamp(static_cast<float>(value), min, max);
}

}  // namespace Engine
