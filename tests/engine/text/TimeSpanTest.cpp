/*
 * Tests TimeSpan as a signed 64-bit count of 100 ns ticks: its parts, the factories that take
 * fractional units, overflow and the constant text form. Parts are normalised from the total, so
 * an argument may exceed its usual range. A result that doesn't fit throws instead of wrapping.
 */
#include "engine/text/TimeSpan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <stdexcept>

using engine::TimeSpan;

namespace {

TEST(TimeSpan, ComponentsCarryTheSign) {
    const TimeSpan t(1, 2, 3, 4, 500);
    EXPECT_EQ(t.days(), 1);
    EXPECT_EQ(t.hours(), 2);
    EXPECT_EQ(t.minutes(), 3);
    EXPECT_EQ(t.seconds(), 4);
    EXPECT_EQ(t.milliseconds(), 500);
    // The whole span in hours: 1 day and 2 h make 26, then 3 min and 4.5 s as fractions.
    EXPECT_DOUBLE_EQ(t.totalHours(), 26.0 + 3.0 / 60 + 4.5 / 3600);
    const TimeSpan n = -t;
    EXPECT_EQ(n.days(), -1);
    EXPECT_EQ(n.hours(), -2);
    EXPECT_EQ(n.milliseconds(), -500);
    // 3725 s is 1 h 2 min 5 s, so the excess seconds carry upwards.
    EXPECT_EQ(TimeSpan(0, 0, 3725).hours(), 1);
    EXPECT_EQ(TimeSpan(0, 90, 0).totalMinutes(), 90.0);
}

TEST(TimeSpan, FactoriesRoundToTheMillisecond) {
    // 59.9996 s is 59,999.6 ms and rounds up to a full minute. 1.0004 s is 1,000.4 ms and rounds
    // down.
    EXPECT_EQ(TimeSpan::fromSeconds(59.9996).ticks(), 60'000 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::fromSeconds(1.0004).ticks(), 1'000 * TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::fromSeconds(0.0005).ticks(), TimeSpan::TicksPerMillisecond);
    EXPECT_EQ(TimeSpan::fromSeconds(-1.5).ticks(), -15'000'000);
    EXPECT_EQ(TimeSpan::fromMinutes(1.5), TimeSpan(0, 1, 30));
    EXPECT_EQ(TimeSpan::fromHours(25), TimeSpan(1, 1, 0, 0));
    EXPECT_EQ(TimeSpan::fromDays(0.5), TimeSpan(12, 0, 0));
    EXPECT_EQ(TimeSpan::fromMilliseconds(2.5).ticks(), 3 * TimeSpan::TicksPerMillisecond);
}

TEST(TimeSpan, OverflowThrowsInsteadOfWrapping) {
    EXPECT_THROW(TimeSpan::fromSeconds(std::nan("")), std::invalid_argument);
    EXPECT_THROW(TimeSpan::fromSeconds(std::numeric_limits<double>::infinity()), std::overflow_error);
    EXPECT_THROW(TimeSpan::fromDays(1e20), std::overflow_error);
    EXPECT_THROW(TimeSpan::fromDays(-1e20), std::overflow_error);
    // With one argument the constructor takes ticks, so this goes a single tick past the end.
    EXPECT_THROW(TimeSpan::maxValue() + TimeSpan(1), std::overflow_error);
    EXPECT_THROW(TimeSpan::minValue() - TimeSpan(1), std::overflow_error);
    // The negative range reaches one tick further than the positive, so the minimum has no
    // opposite.
    EXPECT_THROW(-TimeSpan::minValue(), std::overflow_error);
    EXPECT_THROW(TimeSpan::minValue().duration(), std::overflow_error);
    EXPECT_THROW(TimeSpan(INT32_MAX, INT32_MAX, 0, 0, 0), std::overflow_error);
    // INT32_MAX hours are about 7.7e19 ticks, above the 64-bit limit of about 9.2e18.
    EXPECT_THROW(TimeSpan(INT32_MAX, 0, 0), std::overflow_error);
    // 2,000,000 h is 7.2e9 s, too large for 32 bits, so the sum of the parts has to be done in 64
    // bits.
    EXPECT_EQ(TimeSpan(2'000'000, 0, 0).totalHours(), 2e6);
    EXPECT_EQ((TimeSpan(5) - TimeSpan(7)).duration(), TimeSpan(2));
}

TEST(TimeSpan, ConstantTextForm) {
    EXPECT_EQ(TimeSpan().toString(), "00:00:00");
    EXPECT_EQ(TimeSpan(1, 2, 3, 4, 500).toString(), "1.02:03:04.5000000");
    EXPECT_EQ(TimeSpan(0, 0, -1).toString(), "-00:00:01");
    EXPECT_EQ(TimeSpan(1).toString(), "00:00:00.0000001");
    EXPECT_EQ(TimeSpan::maxValue().toString(), "10675199.02:48:05.4775807");
    // Its last digit is one above that of the maximum. The text can't be made by negating the
    // ticks as a signed 64-bit number.
    EXPECT_EQ(TimeSpan::minValue().toString(), "-10675199.02:48:05.4775808");
}

}  // namespace
