/*
 * Checks that a date becomes text in the current culture's form and parses back to the same value,
 * and that absent, empty or malformed text yields no date.
 */
#include "game/data/save/DateText.h"

#include <gtest/gtest.h>

#include "engine/text/Culture.h"

namespace tidewake {
namespace {

class DateTextTest : public ::testing::Test {
protected:
    // The current culture is global, so the German one set by a test must not reach the next test.
    void TearDown() override { engine::Culture::setCurrent(engine::Culture::invariant()); }
};

TEST_F(DateTextTest, DatesAreTheCurrentCulturesGeneralForm) {
    const engine::DateTime when(2024, 3, 7, 8, 9, 10);
    EXPECT_EQ(DateText::toText(when), "03/07/2024 08:09:10");
    EXPECT_EQ(DateText::parse(DateText::toText(when)), when);

    engine::Culture::setCurrent(*engine::Culture::find("de-DE"));
    EXPECT_EQ(DateText::toText(when), "07.03.2024 08:09:10");
    EXPECT_EQ(DateText::parse(DateText::toText(when)), when);
}

TEST_F(DateTextTest, AbsentEmptyAndUnparsableTextsAreNoDate) {
    EXPECT_EQ(DateText::parse(std::nullopt), std::nullopt);
    EXPECT_EQ(DateText::parse(""), std::nullopt);
    EXPECT_EQ(DateText::parse("soon"), std::nullopt);
    // Shaped like a date, but there is no month 13 or day 45.
    EXPECT_EQ(DateText::parse("13/45/2024 10:00:00"), std::nullopt);
}

}  // namespace
}  // namespace tidewake
