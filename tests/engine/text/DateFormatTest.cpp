/*
 * Pins the text that formatDateTime produces for standard one-letter formats, custom patterns and
 * cultures, and the std::nullopt it returns for a format it can't use. One fixed moment serves
 * nearly all the checks. The offset test also sets the wall clock, which is shared state and is
 * reset at its end.
 */
#include "engine/text/DateFormat.h"

#include <gtest/gtest.h>

#include "engine/text/WallClock.h"
#include "tests/engine/text/ScopedCulture.h"

using engine::DateTime;
using engine::TimeSpan;
using engine::text::formatDateTime;
using text_tests::culture;

namespace {

// A tick is 100 ns, so 1,234,567 ticks add 0.1234567 s. Seven different digits show exactly where
// a fraction is cut, and the single-digit month, day, minute and second show whether zeros are
// padded.
const DateTime Sample = DateTime(2024, 3, 5, 14, 3, 9).addTicks(1'234'567);  // a Tuesday

TEST(DateFormat, StandardAndCustomFormats) {
    struct Case {
        const char* culture;
        const char* format;
        const char* expected;
    };
    // A lone letter is a standard format, and a leading % turns it into a custom one, as in "%d".
    // In custom patterns "/" stands for the culture's date separator, so "dd/MM/yyyy" gives dots
    // in German, while s, o and r keep their fixed form there.
    const Case cases[] = {
        {"", "", "03/05/2024 14:03:09"},
        {"", "G", "03/05/2024 14:03:09"},
        {"de-DE", "G", "05.03.2024 14:03:09"},
        {"en-US", "G", "3/5/2024 2:03:09 PM"},
        {"", "d", "03/05/2024"},
        {"", "D", "Tuesday, 05 March 2024"},
        {"de-DE", "D", "Dienstag, 5. März 2024"},
        {"en-US", "f", "Tuesday, March 5, 2024 2:03 PM"},
        {"", "g", "03/05/2024 14:03"},
        {"", "t", "14:03"},
        {"", "T", "14:03:09"},
        {"", "M", "March 05"},
        {"", "y", "2024 March"},
        {"de-DE", "s", "2024-03-05T14:03:09"},
        {"de-DE", "o", "2024-03-05T14:03:09.1234567"},
        {"de-DE", "r", "Tue, 05 Mar 2024 14:03:09 GMT"},
        {"", "u", "2024-03-05 14:03:09Z"},
        {"", "HH:mm:ss", "14:03:09"},
        {"", "[HH:mm:ss] ", "[14:03:09] "},
        {"", "yyyy-MM-dd", "2024-03-05"},
        {"", "mm:ss", "03:09"},
        {"", "%d/%M/yy", "5/3/24"},
        {"de-DE", "dd/MM/yyyy", "05.03.2024"},
        {"", "h:m:s tt t", "2:3:9 PM P"},
        {"", "ddd dddd MMM MMMM", "Tue Tuesday Mar March"},
        {"", "ss.f ss.fff ss.fffffff", "09.1 09.123 09.1234567"},
        {"", "ss.FFFFFFF", "09.1234567"},
        {"", "'at' HH \"o'clock\" \\H\\h", "at 14 o'clock Hh"},
        {"", "yyyyy g K", "02024 A.D. "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatDateTime(Sample, c.format, culture(c.culture)), c.expected) << c.format;
    // F drops trailing zeros. With a zero fraction no digit is left, so the point before it goes
    // too.
    EXPECT_EQ(formatDateTime(DateTime(2024, 1, 1, 0, 0, 5), "ss.FFF", culture("")), "05");
    EXPECT_EQ(formatDateTime(DateTime(2024, 1, 1, 0, 0, 5), "h tt", culture("")), "12 AM");
    EXPECT_EQ(formatDateTime(Sample, std::string(40, 'y'), culture("")), std::string(36, '0') + "2024");
}

TEST(DateFormat, OffsetComesFromTheWallClock) {
    engine::WallClock::setFixed(Sample);
    // Both parts are negative because they add up: -5 h and -30 min make -05:30.
    engine::WallClock::setUtcOffset(TimeSpan(-5, -30, 0));
    EXPECT_EQ(formatDateTime(Sample, "z|zz|zzz", culture("")), "-5|-05|-05:30");
    engine::WallClock::reset();
}

TEST(DateFormat, InvalidFormats) {
    // Eight f or F letters ask for more than the seven digits that a tick can give. Others end
    // inside a quote or just after an escape.
    for (const char* format : {"x", "Q", "U", "ffffffff", "FFFFFFFF", "'open", "HH\\", "%", "%%", "\"a\\"}) {
        EXPECT_EQ(formatDateTime(Sample, format, culture("")), std::nullopt) << format;
    }
}

}  // namespace
