/*
 * Tests the reading of dates and times from text, both as the inverse of toString and for looser
 * input typed by people. The culture decides the order of day and month, the separators and the
 * AM/PM marks, while year-first text is read under the invariant and German cultures alike.
 * Failure is an empty optional, so good and bad input share one table. The fixture pins the clock
 * because text without a date takes its date from it.
 */
#include "engine/text/DateParse.h"

#include <gtest/gtest.h>

#include "engine/text/WallClock.h"
#include "tests/engine/text/ScopedCulture.h"

using engine::DateTime;
using engine::text::parseDateTime;
using text_tests::culture;

namespace {

class DateParse : public ::testing::Test {
protected:
    // Without a fixed day, the result expected for "14:03" would change with the date of the run.
    void SetUp() override { engine::WallClock::setFixed(DateTime(2030, 6, 15, 8, 0, 0)); }
    // The framework calls this after a failed assertion as well, so the pinned clock can't leak
    // into other tests.
    void TearDown() override { engine::WallClock::reset(); }
};

TEST_F(DateParse, GeneralFormRoundTripsInEveryCulture) {
    // These samples hold whole seconds because "G" writes no fraction and would lose one.
    // Midnight, noon and 23:59:59 cover the turning points of the 12-hour clock used by en-US.
    const DateTime samples[] = {DateTime(2024, 3, 5, 14, 3, 9), DateTime(1999, 12, 31, 23, 59, 59),
                                DateTime(2024, 2, 29, 0, 0, 0), DateTime(1, 1, 1, 12, 0, 0),
                                DateTime(9999, 12, 31, 23, 59, 59)};
    for (const char* name : {"", "de-DE", "en-US"}) {
        for (const DateTime& t : samples) {
            const std::string text = t.toString("G", culture(name));
            EXPECT_EQ(DateTime::tryParse(text, culture(name)), t) << name << " " << text;
        }
        // "o" writes seven fraction digits, enough for the full tick precision to survive the
        // round trip.
        const DateTime precise = DateTime(2024, 3, 5, 14, 3, 9).addTicks(1'234'567);
        EXPECT_EQ(DateTime::tryParse(precise.toString("o", culture(name)), culture(name)), precise) << name;
    }
}

TEST_F(DateParse, LenientForms) {
    struct Case {
        const char* culture;
        const char* text;
        std::optional<DateTime> expected;
    };
    // The date and the time may come in either order, but only one of each is accepted. Fraction
    // digits past the seventh are cut, not rounded: .123456789 gives 1,234,567 ticks, where
    // rounding would give 1,234,568. Two-digit years split between centuries, with 24 read as 2024
    // and 30 as 1930. Zone suffixes such as Z or +02:00 are refused instead of being dropped,
    // since dropping them would silently change the moment meant.
    const Case cases[] = {
        {"", "2024-03-05", DateTime(2024, 3, 5)},
        {"de-DE", "2024-03-05T14:03:09", DateTime(2024, 3, 5, 14, 3, 9)},
        {"", "2024-03-05T14:03:09.5", DateTime(2024, 3, 5, 14, 3, 9, 500)},
        {"", "2024-03-05 14:03", DateTime(2024, 3, 5, 14, 3, 0)},
        {"", "  2024-3-5  ", DateTime(2024, 3, 5)},
        {"", "12/31/2024", DateTime(2024, 12, 31)},
        {"", "12/31/2024 1:02", DateTime(2024, 12, 31, 1, 2, 0)},
        {"de-DE", "31.12.2024", DateTime(2024, 12, 31)},
        {"de-DE", "31.12.2024 14:03:09,25", DateTime(2024, 12, 31, 14, 3, 9, 250)},
        {"en-US", "3/5/2024 2:03:09 PM", DateTime(2024, 3, 5, 14, 3, 9)},
        {"en-US", "3/5/2024 12:00am", DateTime(2024, 3, 5, 0, 0, 0)},
        {"", "03/05/24", DateTime(2024, 3, 5)},
        {"", "03/05/30", DateTime(1930, 3, 5)},
        {"", "14:03", DateTime(2030, 6, 15, 14, 3, 0)},  // a time alone falls on today
        {"", "14:03:09 2024-03-05", DateTime(2024, 3, 5, 14, 3, 9)},
        {"", "2024-03-05T14:03:09.123456789", DateTime(2024, 3, 5, 14, 3, 9).addTicks(1'234'567)},
        {"de-DE", "12/31/2024", std::nullopt},  // day first in this culture
        {"", "31.12.2024", std::nullopt},
        {"", "", std::nullopt},
        {"", "   ", std::nullopt},
        {"", "abc", std::nullopt},
        {"", "2024-02-30", std::nullopt},
        {"", "25:00", std::nullopt},
        {"", "12:60", std::nullopt},
        {"", "13:00 PM", std::nullopt},
        {"", "2024-03-05Z", std::nullopt},
        {"", "2024-03-05T10:00:00Z", std::nullopt},
        {"", "2024-03-05T10:00:00+02:00", std::nullopt},
        {"", "1:2:3:4", std::nullopt},
        {"", "2024-03", std::nullopt},
        {"", "2024-03-05 2024-03-06", std::nullopt},
        {"", "10:00:00.", std::nullopt},
        {"", "99999-01-01", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(parseDateTime(c.text, culture(c.culture)), c.expected) << c.text;
}

TEST_F(DateParse, UsesTheCurrentCulture) {
    // Has to live until the end of the test, since the parse and the toString call below both take
    // their culture from it.
    text_tests::ScopedCulture german("de-DE");
    EXPECT_EQ(DateTime::tryParse("05.03.2024 14:03:09"), DateTime(2024, 3, 5, 14, 3, 9));
    EXPECT_EQ(DateTime(2024, 3, 5, 14, 3, 9).toString(), "05.03.2024 14:03:09");
}

}  // namespace
