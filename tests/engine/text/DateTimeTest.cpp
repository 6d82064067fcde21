/*
 * Covers DateTime as a count of ticks since the start of year 1: splitting it into calendar parts,
 * calendar and clock arithmetic, range checks and text. The legal range runs from year 1 to the
 * end of 9999, and a result outside it throws std::out_of_range instead of wrapping. The try forms
 * report failure through an empty optional. A bad format is logged and echoed, so a mistake in a
 * log line doesn't throw.
 */
#include "engine/text/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "tests/support/LogCapture.h"

using engine::DateTime;
using engine::DayOfWeek;
using engine::TimeSpan;

namespace {

TEST(DateTime, ComponentsAndValidation) {
    const DateTime t(2024, 2, 29, 23, 59, 58, 999);
    EXPECT_EQ(t.year(), 2024);
    EXPECT_EQ(t.month(), 2);
    EXPECT_EQ(t.day(), 29);
    EXPECT_EQ(t.hour(), 23);
    EXPECT_EQ(t.minute(), 59);
    EXPECT_EQ(t.second(), 58);
    EXPECT_EQ(t.millisecond(), 999);
    // 31 days of January plus 29 of February.
    EXPECT_EQ(t.dayOfYear(), 60);
    EXPECT_EQ(t.dayOfWeek(), DayOfWeek::Thursday);
    EXPECT_EQ(t.date(), DateTime(2024, 2, 29));
    EXPECT_EQ(t.timeOfDay(), TimeSpan(0, 23, 59, 58, 999));
    EXPECT_EQ(DateTime(2024, 12, 31).dayOfYear(), 366);
    EXPECT_EQ(DateTime(1, 1, 1).dayOfWeek(), DayOfWeek::Monday);
    // 730,119 days lie before 1 January 2000 (1999 years of 365 days plus 484 leap days), times
    // 864,000,000,000 ticks a day.
    EXPECT_EQ(DateTime(2000, 1, 1).ticks(), 630'822'816'000'000'000);
    EXPECT_EQ(DateTime::maxValue().year(), 9999);
    EXPECT_EQ(DateTime::maxValue().millisecond(), 999);

    EXPECT_THROW(DateTime(2023, 2, 29), std::out_of_range);
    // A century year is a leap year only when 400 divides it, so 1900 and 2100 have 28 days in
    // February and 2000 has 29.
    EXPECT_THROW(DateTime(1900, 2, 29), std::out_of_range);
    EXPECT_NO_THROW(DateTime(2000, 2, 29));
    EXPECT_THROW(DateTime(2024, 13, 1), std::out_of_range);
    EXPECT_THROW(DateTime(0, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(10000, 1, 1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 4, 31), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1, 24, 0, 0), std::out_of_range);
    // The single-argument constructor takes raw ticks, and it too checks the range.
    EXPECT_THROW(DateTime(-1), std::out_of_range);
    EXPECT_EQ(DateTime::tryCreate(2024, 1, 1, 0, 60), std::nullopt);
    EXPECT_EQ(DateTime::daysInMonth(2100, 2), 28);
}

TEST(DateTime, ComponentsRoundTripOverTheWholeRange) {
    // Every 13th day from year 1 to 9999 reads back the components it was made from.
    for (int64_t day = 0; day * TimeSpan::TicksPerDay <= DateTime::MaxTicks; day += 13) {
        // A step of 13 days lands in every month at least twice, as the shortest has 28 days.
        const DateTime t(day * TimeSpan::TicksPerDay);
        // ASSERT stops at the first mismatch. With about 281,000 dates, a broken conversion would
        // otherwise flood the output.
        ASSERT_EQ(DateTime(t.year(), t.month(), t.day()), t) << day;
    }
}

TEST(DateTime, CalendarArithmetic) {
    // When the target month is too short, the day is clamped to its last day and doesn't spill
    // into the next month.
    EXPECT_EQ(DateTime(2024, 1, 31).addMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2023, 1, 31).addMonths(1), DateTime(2023, 2, 28));
    EXPECT_EQ(DateTime(2024, 3, 31).addMonths(-1), DateTime(2024, 2, 29));
    // Going back 17 months from May 2024 crosses two year ends and lands in December 2022. The
    // time of day is kept.
    EXPECT_EQ(DateTime(2024, 5, 15, 10, 0, 0).addMonths(-17), DateTime(2022, 12, 15, 10, 0, 0));
    EXPECT_EQ(DateTime(2024, 12, 1).addMonths(1), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 2, 29).addYears(1), DateTime(2025, 2, 28));
    EXPECT_EQ(DateTime(2024, 2, 29).addYears(4), DateTime(2028, 2, 29));
    EXPECT_EQ(DateTime(2024, 12, 31, 23, 0, 0).addHours(1), DateTime(2025, 1, 1));
    EXPECT_EQ(DateTime(2024, 3, 1).addDays(-1), DateTime(2024, 2, 29));
    // Fractional amounts are rounded to whole milliseconds, with halves away from zero: 0.4 ms
    // becomes 0 and 0.5 ms becomes 1.
    EXPECT_EQ(DateTime(2024, 1, 1).addSeconds(0.0004), DateTime(2024, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).addSeconds(0.0005), DateTime(2024, 1, 1, 0, 0, 0, 1));
    EXPECT_EQ(DateTime(2024, 1, 1).addMinutes(-0.5), DateTime(2023, 12, 31, 23, 59, 30));
    EXPECT_EQ(DateTime(2024, 3, 1) - DateTime(2024, 2, 1), TimeSpan(29, 0, 0, 0));
    EXPECT_EQ(DateTime(2024, 1, 1) - TimeSpan(0, 0, 1), DateTime(2023, 12, 31, 23, 59, 59));
    EXPECT_LT(DateTime(2024, 1, 1), DateTime(2024, 1, 2));
}

TEST(DateTime, ArithmeticPastTheRangeThrows) {
    EXPECT_THROW(DateTime::maxValue().addTicks(1), std::out_of_range);
    EXPECT_THROW(DateTime::minValue().addTicks(-1), std::out_of_range);
    // The extreme offsets matter because the range test itself must not overflow. maxValue plus
    // INT64_MAX doesn't fit in 64 bits, and signed overflow is undefined in C++.
    EXPECT_THROW(DateTime::minValue().addTicks(INT64_MIN), std::out_of_range);
    EXPECT_THROW(DateTime::maxValue().addTicks(INT64_MAX), std::out_of_range);
    EXPECT_THROW(DateTime(9999, 12, 1).addMonths(1), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).addMonths(200'000), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).addYears(-2024), std::out_of_range);
    // NaN is out of range here, whereas TimeSpan::fromSeconds reports it as std::invalid_argument.
    EXPECT_THROW(DateTime(2024, 1, 1).addDays(std::nan("")), std::out_of_range);
    EXPECT_THROW(DateTime(2024, 1, 1).addDays(1e300), std::out_of_range);
    // Subtraction can't be done by negating the span and adding it, since the smallest 64-bit
    // value has no positive counterpart.
    EXPECT_THROW(DateTime(2024, 1, 1) - TimeSpan::minValue(), std::out_of_range);
    EXPECT_THROW(DateTime::minValue() + TimeSpan::minValue(), std::out_of_range);
}

TEST(DateTime, TextFormsLogABadFormat) {
    const DateTime t(2024, 3, 5, 14, 3, 9);
    EXPECT_EQ(t.toString(), "03/05/2024 14:03:09");
    EXPECT_EQ(t.toString("[HH:mm:ss] "), "[14:03:09] ");
    // Created after the good calls, so what it captures comes from the bad format below.
    testing_support::LogCapture log;
    EXPECT_EQ(t.toString("x"), "x");
    EXPECT_TRUE(log.contains(engine::LogType::Error, "\"x\""));
    EXPECT_EQ(DateTime::tryParse(t.toString()), t);
}

}  // namespace
