/*
 * Checks the parsing of numbers from text, where failure is an empty optional and not a zero or a
 * partly read value. Integers take surrounding white space and one sign but no separators, while
 * floating-point text also takes group separators, an exponent and the names of the special
 * values. The culture decides which character is the decimal separator.
 */
#include "engine/text/NumberParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "tests/engine/text/ScopedCulture.h"

using namespace engine::text;
using text_tests::culture;

namespace {

TEST(NumberParse, Int32AcceptsWhiteSpaceAndSignOnly) {
    // A sign must touch the digits, so "- 3" fails. -2147483648 has a magnitude one above
    // INT32_MAX, so a parser that builds a positive 32-bit number and negates it would reject it.
    // The twenty-digit case exceeds even 64 bits, so overflow has to be caught while the digits
    // are being read.
    const std::pair<const char*, std::optional<int32_t>> cases[] = {
        {" 7 ", 7},
        {"\t-3\n", -3},
        {"+4", 4},
        {"007", 7},
        {"2147483647", INT32_MAX},
        {"-2147483648", INT32_MIN},
        {"-0", 0},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"7.5", std::nullopt},
        {"1,000", std::nullopt},
        {"", std::nullopt},
        {"  ", std::nullopt},
        {"-", std::nullopt},
        {"+-3", std::nullopt},
        {"- 3", std::nullopt},
        {"0x10", std::nullopt},
        {"7a", std::nullopt},
        {"1e3", std::nullopt},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(parseInt32(text, culture("")), expected) << text;
}

TEST(NumberParse, Int64Range) {
    EXPECT_EQ(parseInt64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(parseInt64(" -9223372036854775808 "), INT64_MIN);
    EXPECT_EQ(parseInt64("9223372036854775808"), std::nullopt);
    EXPECT_EQ(parseInt64("-9223372036854775809"), std::nullopt);
    // One above INT32_MAX, which shows that the 64-bit parser doesn't pass through a 32-bit value.
    EXPECT_EQ(parseInt64("2147483648"), 2147483648LL);
}

TEST(NumberParse, DoubleInCultures) {
    struct Case {
        const char* culture;
        const char* text;
        std::optional<double> expected;
    };
    // Group separators after the first digit are skipped wherever they stand, so "1,5" is 15 and
    // "1,,2" is 12, but ",5" fails. In German the roles swap and "1.5" becomes 15. A value too
    // small for a double becomes 0, while one too large is an error.
    const Case cases[] = {
        {"", "1.5", 1.5},
        {"", " -2.25 ", -2.25},
        {"", "+4", 4},
        {"", "1e3", 1000},
        {"", "-1.5E-2", -0.015},
        {"", "2.5e+1", 25},
        {"", ".5", 0.5},
        {"", "5.", 5},
        {"", "1,234.5", 1234.5},
        {"", "1,5", 15},
        {"", "1,,2", 12},
        {"", "1e-400", 0},
        {"", "1e400", std::nullopt},
        {"", "1e", std::nullopt},
        {"", "e5", std::nullopt},
        {"", ",5", std::nullopt},
        {"", ".", std::nullopt},
        {"", "", std::nullopt},
        {"", "1.5.2", std::nullopt},
        {"", "abc", std::nullopt},
        {"", "1 5", std::nullopt},
        {"de-DE", "1,5", 1.5},
        {"de-DE", "1.234,5", 1234.5},
        {"de-DE", "-0,25", -0.25},
        {"de-DE", "1.5", 15},
        {"de-DE", "1,5e2", 150},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDouble(c.text, culture(c.culture)), c.expected) << c.text;
}

TEST(NumberParse, SymbolsAndFloatRange) {
    // NaN isn't equal to itself, so an equality check couldn't pass here.
    EXPECT_TRUE(std::isnan(*parseDouble("NaN")));
    EXPECT_EQ(parseDouble(" Infinity "), INFINITY);
    EXPECT_EQ(parseDouble("-Infinity"), -INFINITY);
    EXPECT_EQ(parseFloat("0.1"), 0.1f);
    EXPECT_EQ(parseFloat("3.4e38"), 3.4e38f);
    // 1e39 fits a double but exceeds the largest float, about 3.4e38. It fails instead of turning
    // into infinity, which is accepted only when spelled out.
    EXPECT_EQ(parseFloat("1e39"), std::nullopt);
    EXPECT_EQ(parseFloat("-1e39"), std::nullopt);
    EXPECT_EQ(parseFloat("1e-50"), 0.0f);
    EXPECT_EQ(parseFloat("Infinity"), INFINITY);
    EXPECT_EQ(parseFloat("1,5", culture("de-DE")), 1.5f);
}

TEST(NumberParse, DefaultsToTheCurrentCulture) {
    text_tests::ScopedCulture german("de-DE");
    EXPECT_EQ(parseDouble("2,5"), 2.5);
    EXPECT_EQ(parseInt32(" 12 "), 12);
}

}  // namespace
