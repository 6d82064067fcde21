/*
 * Fixes the text of time spans in the standard forms and in custom patterns, and the std::nullopt
 * returned for a pattern that isn't valid. Unlike date patterns, these need separators to be
 * escaped or quoted.
 */
#include "engine/text/TimeSpanFormat.h"

#include <gtest/gtest.h>

#include "tests/engine/text/ScopedCulture.h"

using engine::TimeSpan;
using engine::text::formatTimeSpan;
using text_tests::culture;

namespace {

TEST(TimeSpanFormat, StandardAndCustomFormats) {
    const TimeSpan t = TimeSpan(1, 2, 3, 4, 500);
    struct Case {
        TimeSpan value;
        const char* culture;
        const char* format;
        const char* expected;
    };
    // "g" leaves out zero days and trailing fraction zeros, while "G" keeps the days and seven
    // digits. A lone custom letter needs %, as in "%m".
    const Case cases[] = {
        {t, "", "", "1.02:03:04.5000000"},
        {t, "", "c", "1.02:03:04.5000000"},
        {t, "", "g", "1:2:03:04.5"},
        {t, "de-DE", "g", "1:2:03:04,5"},
        {t, "", "G", "1:02:03:04.5000000"},
        {-TimeSpan(0, 5, 7), "", "g", "-0:05:07"},
        {TimeSpan(0, 5, 7), "", "G", "0:00:05:07.0000000"},
        {t, "", "hh\\:mm\\:ss", "02:03:04"},
        {t, "", "mm':'ss", "03:04"},
        {t, "", "%m", "3"},
        {t, "", "dd\\.hh", "01.02"},
        {t, "", "ss\\.fff\\ ss\\.FF", "04.500 04.5"},
        {-t, "", "d\\.hh\\:mm", "1.02:03"},  // custom forms show the magnitude
        {t, "", "dddddddd", "00000001"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(formatTimeSpan(c.value, c.format, culture(c.culture)), c.expected) << c.format;
    }
}

TEST(TimeSpanFormat, InvalidFormats) {
    // A bare colon or space is an error, and "d" alone is read as a standard format, which doesn't
    // exist here.
    for (const char* format :
         {"hh:mm", "hhh", "x", "d", "ddddddddd", "ffffffff", "mm ss", "'open", "%", "\\"}) {
        EXPECT_EQ(formatTimeSpan(TimeSpan(1), format, culture("")), std::nullopt) << format;
    }
}

}  // namespace
