/*
 * Tests composite formatting, in which numbered items in braces are replaced by arguments, with
 * optional alignment and an item format. FormatArg keeps the type of its value, and that type
 * decides which formats apply and how they behave. Errors don't throw: the format text comes back
 * unchanged and one error is logged, so both tables check the log along with the result. The
 * remaining tests cover the current culture and arguments that arrive as std::any.
 */
#include "engine/text/Formatter.h"

#include <gtest/gtest.h>

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/text/DateTime.h"
#include "engine/text/TimeSpan.h"
#include "tests/engine/text/ScopedCulture.h"
#include "tests/support/LogCapture.h"

using engine::FormatArg;
using engine::FormatArgs;
using testing_support::LogCapture;
using text_tests::culture;

namespace {

struct Case {
    const char* culture;
    const char* format;
    FormatArgs args;
    const char* expected;
};

// Alignment pads to a minimum width, on the left when positive and on the right when negative, and
// doesn't cut longer text. Only the first colon ends the index part, so the colons in "HH:mm:ss"
// belong to the item format. Null gives empty text even with a number format, and a string ignores
// one.
TEST(Formatter, CaseTable) {
    // Rounding takes halves away from zero on the decimal digits, not the binary value: the double
    // 2.675 is slightly below 2.675, yet gives 2.68. A value that rounds to zero loses its minus
    // sign. Trailing commas in a custom format divide by a thousand apiece, so "#,," turns
    // 1234567890 into 1235 and "#,0," turns 1500 into 1.5, shown as 2. Hex width for negative
    // numbers comes from the argument type: -1 gives eight F digits as a 32-bit value and sixteen
    // as a 64-bit one.
    const std::vector<Case> cases = {
        {"", "{0} of {1:N0}", {3, 12000}, "3 of 12,000"},
        {"", "[{0,5}|{0,-5}|{1,3}]", {"ab", 7}, "[   ab|ab   |  7]"},
        {"", "[{0,2}]", {"abcd"}, "[abcd]"},
        {"", "[{0,3}]", {"中文"}, "[ 中文]"},  // padding counts characters, not bytes
        {"", "{{0}} {0} }}{{", {1}, "{0} 1 }{"},
        {"", "{0 } {0, 4} {0 , -2}.", {5}, "5    5 5 ."},
        {"", "no items", {}, "no items"},
        {"", "{1}{0}{1}", {"a", "b"}, "bab"},
        {"", "{0:D2} {1:D2} {2:D} {3:D5}", {7, -7, 123, int64_t{-42}}, "07 -07 123 -00042"},
        {"", "{0:N} {1:N} {2:N1}", {1234.5, 1234567, -0.05}, "1,234.50 1,234,567.00 -0.1"},
        {"",
         "{0:#,##0} {1:#,##0} {2:#,##0} {3:#,##0}",
         {1234567, -1000, 0, int64_t{9876543210}},
         "1,234,567 -1,000 0 9,876,543,210"},
        {"", "{0:0.#} {1:0.#} {2:0.#} {3:0.#}", {2.25, 2.0, 0.04, -0.04}, "2.3 2 0 0"},
        {"", "{0:0.0} {1:0.} {2:0.00} {3:0.00}", {2.25, 2.5, 2.675, 1.005}, "2.3 3 2.68 1.01"},
        {"", "{0:F} {1:F0} {2:F1} {3:F3}", {2.675, 2.5, -0.04, 7}, "2.68 3 0.0 7.000"},
        {"", "{0:#} {1:#} {2:00.0#}", {0, 12.6, 3.14159}, " 13 03.14"},
        {"", "{0:0%} {1:0.0%}", {0.256, 0.5f}, "26% 50.0%"},
        {"", "{0:X} {1:x4} {2:X} {3:X}", {255, 255, -1, int64_t{-1}}, "FF 00ff FFFFFFFF FFFFFFFFFFFFFFFF"},
        {"", "{0:X}", {uint64_t{0xFFFFFFFFFFFFFFFF}}, "FFFFFFFFFFFFFFFF"},
        {"", "{0} {1} {2}|", {true, false, nullptr}, "True False |"},
        {"", "{0:N2}|{1:D3}", {nullptr, "text"}, "|text"},
        {"", "{0:0.#}{1}", {12.34, 'm'}, "12.3m"},
        {"", "{0:G} {1:G} {2:G3} {3:G}", {1e20, 0.00001, 12345, 0.1f}, "1E+20 1E-05 1.23E+04 0.1"},
        {"", "{0:E2} {1:e} {2:E0}", {12345.678, -0.0, 5}, "1.23E+004 0.000000e+000 5E+000"},
        {"", "{0:#,##0.00;(#,##0.00);zero} {1:#,##0.00;(#,##0.00);zero}", {-1234.5, 0}, "(1,234.50) zero"},
        {"", "{0:0.0;neg;zero}", {-0.01}, "zero"},  // rounds to zero: the zero section applies
        {"", "{0:#,,} {1:#,0,}", {1234567890, 1500}, "1235 2"},
        {"", "{0:0.00E+00} {1:0.###e0}", {12345.678, 0.000123}, "1.23E+04 1.23e-4"},
        {"", "{0:'#'0} {1:\\#0} {2:\"x\"0}", {5, 6, 7}, "#5 #6 x7"},
        {"", "{0,8:F2}|{1,-8:0.0}|", {3.14159, 2.0}, "    3.14|2.0     |"},
        {"",
         "{0:N0} {1}",
         {uint64_t{18446744073709551615u}, uint64_t{18446744073709551615u}},
         "18,446,744,073,709,551,615 18446744073709551615"},
        {"", "{0} {1} {2}", {INT32_MIN, INT64_MIN, int16_t{-5}}, "-2147483648 -9223372036854775808 -5"},
        {"",
         "[{0:HH:mm:ss}] {1:yyyy-MM-dd}",
         {engine::DateTime(2024, 3, 5, 14, 3, 9), engine::DateTime(2024, 3, 5)},
         "[14:03:09] 2024-03-05"},
        {"", "{0} {1:mm\\:ss}", {engine::TimeSpan(1, 2, 3), engine::TimeSpan(0, 5, 7)}, "01:02:03 05:07"},
        {"", "{0:N} {0:{{0}}}", {1}, "1.00 {1}"},
        {"de-DE", "{0:N} {1:#,##0} {2} {3:0.#}", {1234.5, 1234567, 0.5, 2.25}, "1.234,50 1.234.567 0,5 2,3"},
        {"de-DE", "{0} {1:F1}", {engine::DateTime(2024, 3, 5, 14, 3, 9), 1.25f}, "05.03.2024 14:03:09 1,3"},
        {"en-US", "{0}", {engine::DateTime(2024, 3, 5, 14, 3, 9)}, "3/5/2024 2:03:09 PM"},
    };
    for (const Case& c : cases) {
        // A new capture for each case ties a stray log line to the format that caused it.
        LogCapture log;
        EXPECT_EQ(engine::format(culture(c.culture), c.format, c.args), c.expected) << c.format;
        EXPECT_TRUE(log.lines().empty()) << c.format;
    }
}

TEST(Formatter, BadFormatsLogAndReturnTheFormat) {
    // The failures come from unbalanced braces, a missing or too large index, an alignment without
    // digits, and a format that the argument type refuses, such as D or X on a fraction. A colon
    // in a time span format needs an escape. The eleven-digit index doesn't fit in 32 bits, so it
    // must be caught as too large and not wrap round to a valid one.
    const std::vector<std::pair<const char*, FormatArgs>> cases = {
        {"{0", {1}},
        {"{0} }", {1}},
        {"}", {}},
        {"{", {}},
        {"{a}", {1}},
        {"{ 0}", {1}},
        {"{1}", {1}},
        {"{0}", {}},
        {"{0,x}", {1}},
        {"{0,}", {1}},
        {"{0,-}", {1}},
        {"{0:N", {1}},
        {"{0:Q}", {1}},
        {"{0:D}", {1.5}},
        {"{0:X}", {1.5f}},
        {"{0:x}", {engine::DateTime()}},
        {"{0:hh:mm}", {engine::TimeSpan()}},
        {"{0:{}", {1}},
        {"{0 x}", {1}},
        {"{99999999999}", {1}},
    };
    for (const auto& [format, args] : cases) {
        LogCapture log;
        EXPECT_EQ(engine::format(format, args), format);
        // ASSERT is needed because the next checks read the first line, which doesn't exist in an
        // empty log.
        ASSERT_EQ(log.lines().size(), 1u) << format;
        EXPECT_EQ(log.lines()[0].type, engine::LogType::Error) << format;
        EXPECT_NE(log.lines()[0].text.find(format), std::string::npos) << format;
    }
}

TEST(Formatter, VariadicFormUsesTheCurrentCulture) {
    // Each argument is printed at the precision of its own type, so 0.1f shows no trace of its
    // float error, as it would if it were widened to double first.
    EXPECT_EQ(engine::format("{0} + {1} = {2}", 0.1f, 0.2, 0.1 + 0.2), "0.1 + 0.2 = 0.3");
    text_tests::ScopedCulture german("de-DE");
    EXPECT_EQ(engine::format("{0:N}", 1234.5), "1.234,50");
    EXPECT_EQ(engine::toText(0.5), "0,5");
    // An explicit culture wins over the current one, which is still German here.
    EXPECT_EQ(engine::format(culture(""), "{0}", 0.5), "0.5");
}

enum class Colour { Red, Green };
// Left unregistered on purpose, to exercise the fallback for types that fromAny can't map.
struct Unknown {};

TEST(Formatter, FromAnyMapsFrameworkArguments) {
    // Registration comes before the conversion loop, so that Colour is known when fromAny meets
    // it.
    FormatArg::registerType<Colour>([](const Colour& c) { return c == Colour::Red ? "Red" : "Green"; });
    // 1 << 40 is 1,099,511,627,776, which would be lost if the value were narrowed to 32 bits.
    const std::vector<std::any> args = {std::any(),    5,         int64_t{1} << 40,
                                        2.5f,          0.25,      std::string("s"),
                                        "c-string",    true,      'm',
                                        Colour::Green, Unknown{}, engine::TimeSpan(0, 1, 0)};
    FormatArgs converted;
    for (const std::any& a : args) converted.push_back(engine::fromAny(a));
    // Item 10 is left out because the text of an unregistered type depends on the compiler. It is
    // checked below only for containing the type name.
    EXPECT_EQ(engine::format("{0}|{1}|{2}|{3}|{4}|{5}|{6}|{7}|{8}|{9}|{11}", converted),
              "|5|1099511627776|2.5|0.25|s|c-string|True|m|Green|00:01:00");
    EXPECT_NE(engine::toText(converted[10]).find("Unknown"), std::string::npos);
    // Exact types matter: the integer width sets the number of hex digits, and float and double
    // print with different precision.
    EXPECT_TRUE(std::holds_alternative<int32_t>(converted[1].value()));
    EXPECT_TRUE(std::holds_alternative<float>(converted[3].value()));
}

}  // namespace
