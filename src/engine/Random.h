#pragma once
#include <cstdint>
#include <random>

namespace Engine {

// Seedable source of uniform draws; both ends of every range are included. The game draws from
// its Runtime's, which the app seeds from --seed; tests may pass their own instance where a
// function takes one.
class Random {
  public:
    explicit Random(std::uint64_t seed = 5489u);

    void Seed(std::uint64_t seed);
    // A whole number from minInclusive to maxInclusive; throws std::invalid_argument when min >
    // max.
    int Range(int minInclusive, int maxInclusive);
    // A float from min to max, both reachable; throws std::invalid_argument when min > max.
    float RangeFloat(float min, float max);

  private:
    std::mt19937_64 engine_;
};

}  // namespace Engine
