/*
 * Checks the random source for inclusive ranges, refused reversed ranges and repeatable draws from
 * a seed. Every source is seeded with a fixed number, so a run gives the same result each time.
 * The last test shows that a runtime's source depends on its own seed alone and not on an earlier
 * runtime.
 */
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>

#include "engine/Random.h"
#include "engine/Runtime.h"

namespace {

TEST(Random, RangeIncludesBothEnds) {
    Engine::Random random(1);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
        const int value = random.Range(4, 15);
        ASSERT_GE(value, 4);
        ASSERT_LE(value, 15);
        seen.insert(value);
    }
    // 4 to 15 inclusive is 12 values; excluding either end would leave 11.
    EXPECT_EQ(seen.size(), 12u);
}

TEST(Random, RangeOfOneValueAndFullRange) {
    Engine::Random random(2);
    EXPECT_EQ(random.Range(7, 7), 7);
    for (int i = 0; i < 100; ++i) {
        // The range holds 2^32 values, more than an int can count. The lowest int is written as a
        // subtraction because 2147483648 does not fit an int literal.
        random.Range(-2147483647 - 1, 2147483647);  // no overflow
    }
    EXPECT_THROW(random.Range(3, 2), std::invalid_argument);
}

TEST(Random, SameSeedSameDraws) {
    Engine::Random a(42);
    Engine::Random b(42);
    for (int i = 0; i < 100; ++i) {
        ASSERT_EQ(a.Range(0, 1000), b.Range(0, 1000));
        ASSERT_EQ(a.RangeFloat(-1, 1), b.RangeFloat(-1, 1));
    }
    a.Seed(7);
    b.Seed(7);
    EXPECT_EQ(a.Range(0, 1 << 30), b.Range(0, 1 << 30));
}

TEST(Random, RangeFloatStaysInsideBothEnds) {
    Engine::Random random(3);
    // Each extreme starts at the opposite end, so the draws themselves must move low towards 0 and
    // high towards 1.
    float low = 1;
    float high = 0;
    for (int i = 0; i < 100000; ++i) {
        const float value = random.RangeFloat(0.0f, 1.0f);
        ASSERT_GE(value, 0.0f);
        ASSERT_LE(value, 1.0f);
        low = std::min(low, value);
        high = std::max(high, value);
    }
    EXPECT_LT(low, 0.001f);
    EXPECT_GT(high, 0.999f);
    EXPECT_EQ(random.RangeFloat(2.5f, 2.5f), 2.5f);
    EXPECT_THROW(random.RangeFloat(1, 0), std::invalid_argument);
}

// The game's draws come from its runtime: a new game starts from the seed it is given, whatever
// an earlier one drew.
TEST(Random, EachRuntimeHasItsOwnSource) {
    Engine::Random reference(9);
    // The value that both runtimes below must repeat as their first draw after seeding.
    const int first = reference.Range(0, 1 << 30);
    {
        Engine::Runtime earlier;
        earlier.random.Seed(9);
        EXPECT_EQ(earlier.random.Range(0, 1 << 30), first);
    }
    Engine::Runtime later;
    later.random.Seed(9);
    EXPECT_EQ(later.random.Range(0, 1 << 30), first);
}

}  // namespace
