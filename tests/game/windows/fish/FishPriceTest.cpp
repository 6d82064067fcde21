#include "game/windows/fish/FishPrice.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace tidewake {
namespace {

TEST(FishPriceTest, SaleGoldAndBonusAreComputedInSinglePrecision) {
    struct Case {
        int32_t price;
        float rate;
        int64_t gold;
        std::string bonusText, holdBonusText;
    };
    const Case cases[] = {
        {10, 0.7f, 17, "+7", "+7"},  // 0.7f x 10 rounds to 7 in float; in double it would give 16
        {1000, 0.2f, 1200, "+200", "+200"},
        {99, 0.15f, 113, "+14", "+14"},
        {99, 0.0f, 99, "", ""},
        {99, -0.1f, 89, "", ""},
        {12, 0.05f, 12, "+0", ""},  // a paying crew shows its bonus even when it cuts to 0; the hold does not
        {0, 0.2f, 0, "+0", ""},
        {2000000000, 0.2f, 2400000000, "+400,000,000", "+400,000,000"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FishPrice::saleGold(c.price, c.rate), c.gold) << c.price << " at " << c.rate;
        EXPECT_EQ(FishPrice::bonusText(c.price, c.rate), c.bonusText) << c.price << " at " << c.rate;
        EXPECT_EQ(FishPrice::holdBonusText(c.price, c.rate), c.holdBonusText) << c.price << " at " << c.rate;
    }
    EXPECT_EQ(FishPrice::bonusText(12, std::numeric_limits<float>::quiet_NaN()), "");
    // Out of the 64-bit range (never from the tables) is held, not undefined.
    EXPECT_EQ(FishPrice::saleGold(1, std::numeric_limits<float>::infinity()), INT64_MAX);
    EXPECT_EQ(FishPrice::saleGold(1, std::numeric_limits<float>::quiet_NaN()), 0);
}

}  // namespace
}  // namespace tidewake
