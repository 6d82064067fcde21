#include "framework/utility/CouponGenerator.h"

#include <gtest/gtest.h>

#include <set>

using Zelkor::CouponGenerator;

TEST(CouponGeneratorTest, NoCodesForZeroOrNegativeCount) {
    EXPECT_TRUE(CouponGenerator::generateCouponUUIDs(0).empty());
    EXPECT_TRUE(CouponGenerator::generateCouponUUIDs(-5).empty());
}

TEST(CouponGeneratorTest, ThousandCodesAreTwelveUpperAlnumNeverLeadingZero) {
    auto codes = CouponGenerator::generateCouponUUIDs(1000);
    ASSERT_EQ(codes.size(), 1000u);
    std::set<std::string> distinct;
    for (const std::string& code : codes) {
        ASSERT_EQ(code.size(), 12u) << code;
        EXPECT_NE(code[0], '0') << code;
        for (char c : code) EXPECT_TRUE((c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) << code;
        distinct.insert(code);
    }
    // 12 of 62 characters in random order: a repeat among 1000 would point at a broken source.
    EXPECT_EQ(distinct.size(), codes.size());
}

TEST(CouponGeneratorTest, OneDrawHoldsNoCharacterThreeTimes) {
    // Twelve different characters before upper-casing: a letter can appear at most twice.
    for (int i = 0; i < 200; ++i) {
        auto code = CouponGenerator::generateCouponUUID();
        if (!code) continue;
        for (char c : *code) EXPECT_LE(std::count(code->begin(), code->end(), c), 2) << *code;
    }
}
