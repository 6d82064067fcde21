// Gold: every change posts the marker message before it saves; sums stop at the 64-bit limits.

#include <gtest/gtest.h>

#include <limits>

#include "tests/game/player/user/UserTest.h"

namespace tidewake::user_test {
namespace {

constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
// The minimum has no positive counterpart in 64 bits: negating it would give one more than kMax.
// That makes it the sharpest input for a decrease.
constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

TEST_F(UserTest, AGoldChangePostsTheMarkerThenSavesEvenForZero) {
    start();
    // An amount of zero is not skipped: it gives the same message, sound and save, in the same
    // order, as a real change.
    for (int64_t amount : {int64_t{0}, int64_t{25}}) {
        clearEffects();
        user().userCurrency().increaseGold(amount);
        EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshCanAcquiresMarker", "sound:11006", "save:Currency"}));
    }
    clearEffects();
    user().userCurrency().decreaseGold(25);
    EXPECT_EQ(effects(), (std::vector<std::string>{"msg:MsgUIRefreshCanAcquiresMarker", "sound:11006", "save:Currency"}));
    EXPECT_EQ(user().userCurrency().gold(), 400);  // the starting gold
    EXPECT_EQ(storedJson("Currency"), R"({"gold":400})");
}

TEST_F(UserTest, GoldArithmeticSaturatesInsteadOfOverflowing) {
    struct Case {
        int64_t start;
        bool increase;
        int64_t amount;
        int64_t expected;
    };
    // Each limit is reached from both operations. For example 0 - kMin is one above kMax and stops
    // at kMax, and -1 + kMin stops at kMin. The last two rows check that ordinary sums, including
    // a negative increase, stay exact.
    const Case cases[] = {
        {kMax - 1, true, 5, kMax},  {kMax, true, kMax, kMax},   {kMin + 1, false, 5, kMin},
        {0, false, kMin, kMax},     {-1, true, kMin, kMin},     {10, false, 10, 0},
        {10, true, -4, 6},
    };
    start();
    for (const Case& c : cases) {
        auto record = std::make_shared<UserCurrencyData::Data>();
        record->gold = c.start;
        // Loading a record sets the starting balance directly, so extreme values need no earlier
        // arithmetic.
        user().userCurrency().setData(record);
        if (c.increase)
            user().userCurrency().increaseGold(c.amount);
        else
            user().userCurrency().decreaseGold(c.amount);
        EXPECT_EQ(user().userCurrency().gold(), c.expected) << c.start << (c.increase ? " + " : " - ") << c.amount;
    }
}

TEST_F(UserTest, CanDecreaseGoldNeedsTheWholeAmount) {
    start();
    EXPECT_TRUE(user().userCurrency().canDecreaseGold(400));  // the starting gold
    EXPECT_FALSE(user().userCurrency().canDecreaseGold(401));
    EXPECT_TRUE(user().userCurrency().canDecreaseGold(kMin)) << "a negative price would pay; no overflow";
    // The decrease is not refused for lack of gold and gives 400 - 1000 = -600. Subtracting kMax
    // from that would pass kMin, so the check must answer without overflowing.
    user().userCurrency().decreaseGold(1000);
    EXPECT_FALSE(user().userCurrency().canDecreaseGold(kMax));
}

}  // namespace
}  // namespace tidewake::user_test
