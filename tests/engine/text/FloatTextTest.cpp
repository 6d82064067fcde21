/*
 * Fixes the default text of floating-point numbers: seven significant digits for float and fifteen
 * for double, without trailing zeros. Few digits hide binary noise but may not read back to the
 * same value, which is what the "R" format is for. The culture supplies the decimal separator.
 */
#include "engine/text/FloatText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <limits>

#include "engine/text/NumberFormat.h"
#include "tests/engine/text/ScopedCulture.h"

using engine::text::doubleToText;
using engine::text::floatToText;
using text_tests::culture;

namespace {

TEST(FloatText, FloatsPrintSevenSignificantDigits) {
    // The float product lands just above 15, near 15.000001. At seven digits that is 15.00000, and
    // the zeros are dropped.
    const float hundredth = 0.15f;
    // Exponent form begins when the whole part needs more than seven digits, or below 0.0001.
    // 1234567 therefore stays plain, while 16777216 has eight digits and becomes 1.677722E+07.
    // Negative zero loses its sign.
    const std::pair<float, const char*> cases[] = {
        {hundredth * 100, "15"},
        {1.0f / 3, "0.3333333"},
        {2.0f / 3, "0.6666667"},
        {0.1f, "0.1"},
        {2.5f, "2.5"},
        {-1.25f, "-1.25"},
        {1234567.0f, "1234567"},
        {123456789.0f, "1.234568E+08"},
        {16777216.0f, "1.677722E+07"},
        {1e7f, "1E+07"},
        {1e-5f, "1E-05"},
        {0.0001f, "0.0001"},
        {FLT_MAX, "3.402823E+38"},
        {-0.0f, "0"},
        {std::numeric_limits<float>::quiet_NaN(), "NaN"},
        {std::numeric_limits<float>::infinity(), "Infinity"},
        {-std::numeric_limits<float>::infinity(), "-Infinity"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(floatToText(value, culture("")), expected) << expected;
}

TEST(FloatText, DoublesPrintFifteenSignificantDigits) {
    // The limits follow the wider precision: 1e14 has fifteen digits and stays plain, 1e15 has
    // sixteen and takes an exponent. The sum 0.1 + 0.2 differs from 0.3 only in the seventeenth
    // digit, which is rounded away.
    const std::pair<double, const char*> cases[] = {
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {100.0, "100"},
        {1e14, "100000000000000"},
        {1e15, "1E+15"},
        {1e20, "1E+20"},
        {1.5e-7, "1.5E-07"},
        {0.00001, "1E-05"},
        {0.0001, "0.0001"},
        {123456.789, "123456.789"},
        {DBL_MAX, "1.79769313486232E+308"},
        {5e-324, "4.94065645841247E-324"},
        {-2.5, "-2.5"},
        {-0.0, "0"},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(doubleToText(value, culture("")), expected) << expected;
}

TEST(FloatText, CultureDecimalSeparatorAndCurrentCulture) {
    EXPECT_EQ(doubleToText(1.5, culture("de-DE")), "1,5");
    EXPECT_EQ(floatToText(1e-5f, culture("de-DE")), "1E-05");
    EXPECT_EQ(doubleToText(-1234.5, culture("de-DE")), "-1234,5");  // the default form has no groups
    text_tests::ScopedCulture german("de-DE");
    EXPECT_EQ(floatToText(0.25f), "0,25");
}

TEST(FloatText, RoundTripFormatWidensWhenNeeded) {
    using engine::text::formatDouble;
    using engine::text::formatFloat;
    const auto& inv = culture("");
    // Fifteen digits would give 0.3, which reads back as another double, so more digits are
    // needed. 0.5 reads back exactly and stays short.
    EXPECT_EQ(formatDouble(0.1 + 0.2, "R", inv), "0.30000000000000004");
    EXPECT_EQ(formatDouble(0.5, "R", inv), "0.5");
    EXPECT_EQ(formatFloat(16777216.0f, "R", inv), "16777216");
    EXPECT_EQ(formatFloat(0.1f, "R", inv), "0.1");
    // An explicit digit count is obeyed even where it exposes the binary error.
    EXPECT_EQ(formatDouble(1.0 / 3, "G17", inv), "0.33333333333333331");
    EXPECT_EQ(formatFloat(1.0f / 3, "G9", inv), "0.333333343");
}

}  // namespace
