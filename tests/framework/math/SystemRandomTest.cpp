/*
 * Checks a shared random source that gives integers below a limit and floats in steps of one
 * millionth. It seeds itself from the engine's wall clock on first use after a reset. The fixture
 * resets it before and after each test, so neither an earlier test's state nor this one's carries
 * over.
 */
#include "framework/math/SystemRandom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "engine/text/WallClock.h"
#include "tests/support/EngineTest.h"

using Zelkor::SystemRandom;

namespace {
class SystemRandomTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SystemRandom::reset();
    }
    void TearDown() override {
        SystemRandom::reset();
        EngineTest::TearDown();
    }
};
}  // namespace

TEST_F(SystemRandomTest, IntegerRangesExcludeMax) {
    // When max is not above min, the result is min, even for reversed bounds such as (5, 2).
    EXPECT_EQ(SystemRandom::range(3, 3), 3);
    EXPECT_EQ(SystemRandom::range(5, 2), 5);
    EXPECT_EQ(SystemRandom::range(0), 0);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        EXPECT_EQ(SystemRandom::range(0, 1), 0);
        const int32_t r = SystemRandom::range(-2, 3);
        ASSERT_GE(r, -2);
        ASSERT_LT(r, 3);
        sawLow |= r == -2;
        sawHigh |= r == 2;
        // The width of this range does not fit in int32_t, so it shows that the span is worked out
        // without overflow.
        const int32_t wide =
            SystemRandom::range(std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
        ASSERT_LT(wide, std::numeric_limits<int32_t>::max());
        const int32_t v = SystemRandom::value();
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 2147483647);
    }
    EXPECT_TRUE(sawLow);
    EXPECT_TRUE(sawHigh);
}

TEST_F(SystemRandomTest, FloatRangeHasSixDecimalsAndExcludesMax) {
    for (int i = 0; i < 5000; ++i) {
        const float r = SystemRandom::range(-1.5f, 1.5f);
        ASSERT_GE(r, -1.5f);
        // Max is excluded by one step: the largest result below 1.5 is 1.499999.
        ASSERT_LE(r, 1.499999f);
        const double micro = static_cast<double>(r) * 1e6;
        // A float near 1.5 can be off by about 0.06 millionths from rounding, so 0.2 accepts that
        // error but still rejects values between the steps.
        ASSERT_NEAR(micro, std::round(micro), 0.2);
    }
    EXPECT_EQ(SystemRandom::range(0.25f, 0.25f), 0.25f);
    // Bounds past +-2147.483647 are clamped instead of overflowing the conversion.
    for (int i = 0; i < 100; ++i) {
        const float r = SystemRandom::range(-5000.0f, 5000.0f);
        // The limit is the int32_t maximum counted in millionths. It is written slightly larger
        // because floats of this size are about 0.00024 apart.
        ASSERT_GE(r, -2147.4837f);
        ASSERT_LE(r, 2147.4837f);
    }
}

TEST_F(SystemRandomTest, SeededFromTheWallClockOnFirstUse) {
    std::vector<int32_t> first;
    for (int i = 0; i < 8; ++i) first.push_back(SystemRandom::value());
    SystemRandom::reset();
    std::vector<int32_t> again;
    for (int i = 0; i < 8; ++i) again.push_back(SystemRandom::value());
    // The clock has not moved between the two resets, so the same seed produces the same eight
    // values.
    EXPECT_EQ(first, again);

    SystemRandom::reset();
    engine::WallClock::advance(engine::TimeSpan::fromSeconds(1.0));
    std::vector<int32_t> later;
    for (int i = 0; i < 8; ++i) later.push_back(SystemRandom::value());
    // One second on the wall clock is enough to change the seed. Whole sequences are compared
    // because a single value might match by chance.
    EXPECT_NE(first, later);
}
