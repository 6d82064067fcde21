/*
 * Draws from the seeded generator and checks the bounds of integer and float ranges, what equal or
 * reversed bounds give, and that one seed repeats one sequence.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <vector>

using engine::Random;

TEST(Random, RangesKeepTheirEndsAndASeedRepeats) {
    Random::setSeed(7);
    bool sawMin = false;
    for (int i = 0; i < 20000; ++i) {
        int32_t v = Random::range(0, 3);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 3);
        float f = Random::range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
        // The upper end of an integer range is excluded, so 5 is the only value range(5, 6) can
        // give.
        sawMin |= Random::range(5, 6) == 5;
    }
    EXPECT_TRUE(sawMin);
    EXPECT_EQ(Random::range(4, 4), 4);
    // A reversed integer range gives back its first argument, while the reversed float range below
    // still draws between its two ends.
    EXPECT_EQ(Random::range(9, 2), 9);
    EXPECT_FLOAT_EQ(Random::range(2.5f, 2.5f), 2.5f);
    float swapped = Random::range(3.0f, 1.0f);
    EXPECT_TRUE(swapped >= 1.0f && swapped <= 3.0f);

    auto draw = [] {
        std::vector<int32_t> out;
        for (int i = 0; i < 5; ++i) out.push_back(Random::range(0, 1000));
        return out;
    };
    Random::setSeed(42);
    auto first = draw();
    Random::setSeed(42);
    EXPECT_EQ(draw(), first);
    // Fixed by the explicit arithmetic over mt19937, whatever the standard library.
    Random::setSeed(42);
    EXPECT_EQ(Random::next(), 1608637542u);
}
