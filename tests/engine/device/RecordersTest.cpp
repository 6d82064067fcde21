/*
 * Confirms that Vibration and Share keep what they are asked to do in static records that a test
 * can read back. There is no fixture, so each test clears the records first and last.
 */
#include <gtest/gtest.h>

#include "engine/device/Share.h"
#include "engine/device/Vibration.h"

using engine::Share;
using engine::Vibration;

TEST(Vibration, RecordsEveryRequest) {
    Vibration::reset();
    Vibration::vibrate(20);
    Vibration::vibrate(std::int64_t{100});
    // The braced list is recorded as a pattern with its repeat value, so the durations stay at two
    // entries.
    Vibration::vibrate({0, 50, 30, 50}, -1);
    Vibration::vibrateDefault();
    Vibration::cancel();
    EXPECT_EQ(Vibration::durations(), (std::vector<std::int64_t>{20, 100}));
    ASSERT_EQ(Vibration::patterns().size(), 1u);
    EXPECT_EQ(Vibration::patterns()[0].timings.size(), 4u);
    EXPECT_EQ(Vibration::patterns()[0].repeat, -1);
    EXPECT_EQ(Vibration::defaultCount(), 1);
    EXPECT_EQ(Vibration::cancelCount(), 1);
    Vibration::reset();
    EXPECT_TRUE(Vibration::durations().empty());
}

TEST(Share, RecordsSubjectTextAndFile) {
    Share::reset();
    Share::share({"My catch", "Look at this tuna!", "/tmp/shot.png", "image/png"});
    ASSERT_EQ(Share::shared().size(), 1u);
    EXPECT_EQ(Share::shared()[0].subject, "My catch");
    EXPECT_EQ(Share::shared()[0].text, "Look at this tuna!");
    EXPECT_EQ(Share::shared()[0].mimeType, "image/png");
    // The call gave four values; the fields it left out stay empty or false.
    EXPECT_TRUE(Share::shared()[0].chooserTitle.empty());
    EXPECT_TRUE(Share::shared()[0].fileAuthority.empty());
    EXPECT_FALSE(Share::shared()[0].grantsWrite);
    Share::reset();
    EXPECT_TRUE(Share::shared().empty());
}
