/*
 * Checks the text forms of durations, once from a TimeSpan and once from float seconds. Both tests
 * run a table in which each row names a formatter, an input and the expected text. The seconds
 * forms also cover input that no clock should produce, such as NaN, infinity and values beyond the
 * longest span.
 */
#include "game/data/text/TimeHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace tidewake {
namespace {

using engine::TimeSpan;

TEST(TimeHelperTest, SpanForms) {
    struct Case {
        const char* form;
        // The formatters are overloaded by name, and this pointer type selects the TimeSpan
        // overload; the seconds test selects the float one the same way.
        std::string (*format)(TimeSpan);
        TimeSpan span;
        const char* text;
    };
    // The largest unit does not wrap: 1:02:03 in MMSS is 60 + 2 minutes, so "62:03", and 27 hours
    // stay 27 in HHMMSS. Smaller units that are not shown are cut off, so 3:07:59 gives "3:07".
    const Case cases[] = {
        {"DDHH", TimeHelper::timeSpan_DDHH, TimeSpan(5, 0, 0), "5 H"},
        {"DDHH", TimeHelper::timeSpan_DDHH, TimeSpan(24, 0, 0), "0 H"},
        {"DDHH", TimeHelper::timeSpan_DDHH, TimeSpan(25, 0, 0), "1 D 1 H"},
        {"DDHH", TimeHelper::timeSpan_DDHH, TimeSpan(51, 0, 0), "2 D 3 H"},
        {"HHMMSS", TimeHelper::timeSpan_HHMMSS, TimeSpan(27, 5, 9), "27:05:09"},
        {"HHMMSS", TimeHelper::timeSpan_HHMMSS, TimeSpan(0, 0, 0), "0:00:00"},
        {"HHMM", TimeHelper::timeSpan_HHMM, TimeSpan(3, 7, 59), "3:07"},
        {"MMSS", TimeHelper::timeSpan_MMSS, TimeSpan(0, 0, 59, 59, 500), "59:59"},
        {"MMSS", TimeHelper::timeSpan_MMSS, TimeSpan(1, 2, 3), "62:03"},
        {"MMSS", TimeHelper::timeSpan_MMSS, TimeSpan(0, 75, 3), "75:03"},
    };
    // All rows fail on the same source line, so the form and span are printed to identify one.
    for (const Case& c : cases) EXPECT_EQ(c.format(c.span), c.text) << c.form << " " << c.span.toString();
}

TEST(TimeHelperTest, SecondsForms) {
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    constexpr float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* form;
        std::string (*format)(float);
        float seconds;
        const char* text;
    };
    // Rounding goes to milliseconds, not seconds: 59.9996 becomes 60.000 and shows "1:00", while
    // 0.99 stays 990 ms and shows "0:00". Negative, NaN and infinite input shows zero. For HHMMSS,
    // 97509 is 27 * 3600 + 5 * 60 + 9.
    const Case cases[] = {
        {"MMSS", TimeHelper::timeSpan_MMSS, 59.9996f, "1:00"},  // rounded to the millisecond
        {"MMSS", TimeHelper::timeSpan_MMSS, 0.99f, "0:00"},
        {"MMSS", TimeHelper::timeSpan_MMSS, -5.0f, "0:00"},
        {"MMSS", TimeHelper::timeSpan_MMSS, nan, "0:00"},
        {"MMSS", TimeHelper::timeSpan_MMSS, inf, "0:00"},
        {"MMSS", TimeHelper::timeSpan_MMSS, 65.0f, "1:05"},
        {"MMSS_00", TimeHelper::timeSpan_MMSS_00, 0.99f, "00:00"},
        {"MMSS_00", TimeHelper::timeSpan_MMSS_00, 65.0f, "01:05"},
        {"MMSS_00", TimeHelper::timeSpan_MMSS_00, 303.0f, "05:03"},
        {"MMSS_00", TimeHelper::timeSpan_MMSS_00, 7380.0f, "123:00"},
        {"MMSS_00", TimeHelper::timeSpan_MMSS_00, -inf, "00:00"},
        {"HHMMSS", TimeHelper::timeSpan_HHMMSS, 0.5f, "0:00:00"},
        {"HHMMSS", TimeHelper::timeSpan_HHMMSS, 97509.0f, "27:05:09"},
        {"HHMMSS", TimeHelper::timeSpan_HHMMSS, nan, "0:00:00"},
        {"HHMM", TimeHelper::timeSpan_HHMM, 0.5f, "0:00"},
        {"HHMM", TimeHelper::timeSpan_HHMM, 11220.0f, "3:07"},
        {"HHMM", TimeHelper::timeSpan_HHMM, inf, "0:00"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.format(c.seconds), c.text) << c.form << " " << c.seconds;
    // Past the longest span: the longest span, no exception.
    EXPECT_NO_THROW(TimeHelper::timeSpan_MMSS(3.0e38f));
    // 3.0e38 is still a finite float, so it is held at the maximum instead of showing zero as
    // infinity does.
    EXPECT_EQ(TimeHelper::timeSpan_HHMM(3.0e38f), TimeHelper::timeSpan_HHMM(TimeSpan::maxValue()));
}

}  // namespace
}  // namespace tidewake
