/*
 * Checks random choices by their edge cases and by their frequencies over many draws, along with
 * two small value types. Chances and weights are compared with the expected share within a
 * tolerance, because single draws cannot be predicted. The weighted selector shuffles its entries
 * and then picks by a draw over the total weight.
 */
#include "framework/math/ProbabilityHelper.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/math/Int2.h"
#include "framework/math/MinMax.h"
#include "tests/support/EngineTest.h"

using Zelkor::Int2;
using Zelkor::MinMax;
using Zelkor::ProbabilityHelper;

namespace {
class ProbabilityHelperTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(ProbabilityHelperTest, ChanceTestIncludesBothEnds) {
    for (int i = 0; i < 500; ++i) {
        EXPECT_TRUE(ProbabilityHelper::isIn(1.0f));
        EXPECT_FALSE(ProbabilityHelper::isIn(-0.01f));
    }
    int hits = 0;
    for (int i = 0; i < 4000; ++i) hits += ProbabilityHelper::isIn(0.25f) ? 1 : 0;
    // About 1000 hits are expected. The tolerance allows 120 either way, more than four standard
    // deviations, so chance alone rarely fails the test.
    EXPECT_NEAR(hits / 4000.0, 0.25, 0.03);
}

TEST_F(ProbabilityHelperTest, SelectorEdgeCases) {
    ProbabilityHelper::Selector selector;
    // An empty selector returns 0, so an entry with id 0 could not be told apart from no result.
    EXPECT_EQ(selector.selectId(), 0);
    selector.add(7, 0.3f);
    // Weights are relative to their total and need not add up to 1; a lone entry of 0.3 is still
    // picked.
    EXPECT_EQ(selector.selectId(), 7);
    EXPECT_FLOAT_EQ(selector.getTotalProbability(), 0.3f);
    // All weights zero: the draw is 0 and the first entry after the shuffle takes it.
    selector.clear();
    selector.add(1, 0.0f);
    selector.add(2, 0.0f);
    for (int i = 0; i < 20; ++i) {
        const int32_t id = selector.selectId();
        EXPECT_TRUE(id == 1 || id == 2);
        // The shuffle reorders the stored list itself, so datas() has to be read after selectId().
        EXPECT_EQ(id, selector.datas().front().id);
    }
}

TEST_F(ProbabilityHelperTest, SelectorFollowsTheWeights) {
    ProbabilityHelper::Selector selector;
    selector.add(1, 1.0f);
    selector.add(2, 3.0f);
    selector.add(3, 0.0f);
    std::map<int32_t, int> counts;
    for (int i = 0; i < 8000; ++i) ++counts[selector.selectId()];
    // The total weight is 4, so the shares are 1/4 and 3/4.
    EXPECT_NEAR(counts[1] / 8000.0, 0.25, 0.03);
    EXPECT_NEAR(counts[2] / 8000.0, 0.75, 0.03);
    // A zero weight wins only on an exact zero draw landing on it first.
    EXPECT_LT(counts[3], 10);
    // Id 0 would mean that a draw passed the end of the list without choosing an entry.
    EXPECT_EQ(counts[0], 0);
}

TEST_F(ProbabilityHelperTest, Int2AndMinMax) {
    const Int2 a(6, -4);
    EXPECT_EQ(a.multi(), -24);
    EXPECT_EQ(a.sum(), 2);
    EXPECT_EQ(a.sub(), 10);
    // Wraps like unchecked int arithmetic instead of overflowing.
    EXPECT_EQ(Int2(2147483647, 1).sum(), -2147483647 - 1);
    // 65536 squared is 2 to the power 32, whose low 32 bits are all zero.
    EXPECT_EQ(Int2(65536, 65536).multi(), 0);

    const MinMax range(2.0f, 3.0f);
    bool sawInside = false;
    for (int i = 0; i < 500; ++i) {
        const float v = range.value();
        ASSERT_GE(v, 2.0f);
        ASSERT_LE(v, 3.0f);
        // Guards against a range that only ever returns its two ends.
        sawInside |= v > 2.0f && v < 3.0f;
    }
    EXPECT_TRUE(sawInside);
    EXPECT_EQ(MinMax(4.5f, 4.5f).value(), 4.5f);
}
