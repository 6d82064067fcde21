/*
 * Checks the two number helpers of the gear cards: the fill of a gauge and the text of a value cut
 * to a whole number.
 */
#include "game/windows/list/GearCard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/text/Culture.h"

namespace tidewake {
namespace {

TEST(GearCardTest, GaugesAndTruncatedValues) {
    struct Fill {
        float value, max, expected;
    };
    // A maximum of zero or less gives an empty gauge and is never divided by.
    for (const Fill& c : {Fill{2.9f, 10.0f, 0.29f}, Fill{5.0f, 0.0f, 0.0f}, Fill{5.0f, -1.0f, 0.0f}}) {
        SCOPED_TRACE(c.max);
        EXPECT_FLOAT_EQ(GearCard::gaugeFill(c.value, c.max), c.expected);
    }
    EXPECT_EQ(GearCard::truncatedText(2.9f), "2");
    // The cut goes towards zero, so -2.9 gives -2 and not -3.
    EXPECT_EQ(GearCard::truncatedText(-2.9f), "-2");
    EXPECT_EQ(GearCard::truncatedText(2.7f), "2");
    // This is far above the range of a 32-bit integer, so the text stops at the largest one. A
    // plain cast would be undefined here, and for the NaN below.
    EXPECT_EQ(GearCard::truncatedText(1e20f), "2147483647");
    EXPECT_EQ(GearCard::truncatedText(std::numeric_limits<float>::quiet_NaN()), "0");
}

TEST(GearCardTest, FractionalValuesShowAsWholeNumbersInEveryCulture) {
    struct Case {
        float value;
        const char* expected;
    };
    // German writes a comma as its decimal separator, so any fraction left in the text would show.
    const engine::Culture& previous = engine::Culture::setCurrent(*engine::Culture::find("de-DE"));
    for (const Case& c : {Case{6.5f, "6"}, Case{2.9f, "2"}, Case{4.0f, "4"}, Case{0.99f, "0"}, Case{0.0f, "0"}}) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(GearCard::truncatedText(c.value), c.expected);
    }
    // The culture is shared state. The checks above do not end the test when they fail, so this
    // still puts the old one back.
    engine::Culture::setCurrent(previous);
}

}  // namespace
}  // namespace tidewake
