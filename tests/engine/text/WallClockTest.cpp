/*
 * Checks a clock whose static interface can be pinned to a fixed time, fed from a function, or
 * left on the system clock. The chosen mode, the accumulated advance and the UTC offset are shared
 * across calls, so each test leaves them behind for the next unless the fixture clears them.
 */
#include "engine/text/WallClock.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::DateTime;
using engine::TimeSpan;
using engine::WallClock;

namespace {

class WallClockTest : public ::testing::Test {
protected:
    // Runs even when an expectation fails, so a fake time cannot leak into the next test.
    void TearDown() override { WallClock::reset(); }
};

TEST_F(WallClockTest, FixedTimeAdvancesOnlyWhenTold) {
    WallClock::setFixed(DateTime(2024, 3, 5, 14, 3, 9));
    EXPECT_TRUE(WallClock::isFake());
    EXPECT_EQ(WallClock::now(), DateTime(2024, 3, 5, 14, 3, 9));
    EXPECT_EQ(WallClock::now(), DateTime(2024, 3, 5, 14, 3, 9));
    WallClock::advance(TimeSpan::fromSeconds(61.5));
    EXPECT_EQ(WallClock::now(), DateTime(2024, 3, 5, 14, 4, 10, 500));
    EXPECT_EQ(WallClock::utcNow(), WallClock::now());
    WallClock::setUtcOffset(TimeSpan(2, 0, 0));
    // The fixed time counts as local time: 14:04:10.5 less the two-hour offset is 12:04:10.5 UTC.
    EXPECT_EQ(WallClock::utcNow(), DateTime(2024, 3, 5, 12, 4, 10, 500));
    WallClock::setFixed(DateTime(2024, 1, 1));  // a new fixed time drops the advance
    EXPECT_EQ(WallClock::now(), DateTime(2024, 1, 1));
    WallClock::advance(TimeSpan::maxValue());  // clamps rather than throws
    EXPECT_EQ(WallClock::now(), DateTime::maxValue());
}

TEST_F(WallClockTest, SourceFunctionAndAdvance) {
    int calls = 0;
    WallClock::setSource([&calls] {
        ++calls;
        return DateTime(2024, 1, 1).addDays(calls);
    });
    EXPECT_EQ(WallClock::now(), DateTime(2024, 1, 2));
    WallClock::advance(TimeSpan(0, 1, 0, 0));
    // The second read makes `calls` 2, giving 3 January, and the one-hour advance is added on top
    // of what the source returns.
    EXPECT_EQ(WallClock::now(), DateTime(2024, 1, 3, 1, 0, 0));
    EXPECT_EQ(calls, 2);
}

TEST_F(WallClockTest, ResetReturnsToTheSystemClock) {
    WallClock::setFixed(DateTime(2000, 1, 1));
    WallClock::reset();
    EXPECT_FALSE(WallClock::isFake());
    // The system's UTC agrees with std::chrono within a generous margin.
    const auto unixTicks =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
            .count() *
        TimeSpan::TicksPerSecond;
    // The constant moves the Unix count onto DateTime's own origin. Whole seconds are used, so
    // truncation alone can add nearly a second of drift.
    const TimeSpan drift = WallClock::utcNow() - DateTime(621'355'968'000'000'000 + unixTicks);
    EXPECT_LT(drift.duration(), TimeSpan(0, 0, 5));
    EXPECT_LT((WallClock::now() - WallClock::utcNow() - WallClock::utcOffset()).duration(),
              TimeSpan(0, 0, 5));
}

}  // namespace
