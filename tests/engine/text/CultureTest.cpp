/*
 * Checks two sides of Culture: the selection of a current culture, and the week numbers that a
 * culture's calendar rule gives. Identity is compared by address, because find, invariant and
 * current return pointers or references to stored entries. The first test changes shared state and
 * has to put it back before it ends.
 */
#include "engine/text/Culture.h"

#include <gtest/gtest.h>

using engine::Culture;
using engine::DateTime;

namespace {

TEST(Culture, CurrentIsInvariantUntilSetAndSettingReturnsThePrevious) {
    EXPECT_EQ(&Culture::current(), &Culture::invariant());
    const Culture& previous = Culture::setCurrent(*Culture::find("de-DE"));
    EXPECT_EQ(&previous, &Culture::invariant());
    EXPECT_EQ(&Culture::current(), Culture::find("de-DE"));
    EXPECT_EQ(Culture::current().decimalSeparator, ",");

    // A custom culture is copied; equal copies share one entry.
    Culture custom = Culture::invariant();
    custom.name = "x-test";
    custom.groupSeparator = "'";
    Culture::setCurrent(custom);
    // The address is kept, the culture is switched away and an equal value is set again. A second
    // stored copy would give another address.
    const Culture* first = &Culture::current();
    Culture::setCurrent(Culture::invariant());
    Culture::setCurrent(custom);
    EXPECT_EQ(&Culture::current(), first);
    EXPECT_EQ(Culture::current().groupSeparator, "'");

    Culture::setCurrent(previous);
    EXPECT_EQ(&Culture::current(), &Culture::invariant());
    EXPECT_EQ(Culture::find("xx-XX"), nullptr);
    EXPECT_EQ(Culture::find("invariant"), &Culture::invariant());
}

TEST(Culture, WeekOfYearFollowsTheCultureRule) {
    const Culture& inv = Culture::invariant();    // first day of the year, weeks from Sunday
    const Culture& de = *Culture::find("de-DE");  // first four-day week, weeks from Monday
    struct Case {
        DateTime date;
        int invariantWeek;
        int germanWeek;
    };
    // 7 January 2024 is a Sunday, so the invariant rule starts week 2 while the German week still
    // runs. 1 January 2021 is a Friday, which leaves that Monday-based week three days in 2021, so
    // it counts as week 53 of 2020.
    const Case cases[] = {
        {DateTime(2024, 1, 1), 1, 1}, {DateTime(2024, 1, 6), 1, 1},     {DateTime(2024, 1, 7), 2, 1},
        {DateTime(2024, 1, 8), 2, 2}, {DateTime(2024, 12, 31), 53, 53}, {DateTime(2021, 1, 1), 1, 53},
        {DateTime(2021, 1, 4), 2, 1}, {DateTime(2020, 12, 31), 53, 53}, {DateTime(1, 1, 1), 1, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(inv.weekOfYear(c.date), c.invariantWeek) << c.date.toString("d", inv);
        EXPECT_EQ(de.weekOfYear(c.date), c.germanWeek) << c.date.toString("d", inv);
    }
}

}  // namespace
