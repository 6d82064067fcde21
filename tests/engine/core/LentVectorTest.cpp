#include "engine/core/LentVector.h"

#include <gtest/gtest.h>

#include <vector>

TEST(LentVectorTest, ALoanComesEmptyKeepsItsCapacityAndANestedLoanHasItsOwn) {
    std::vector<int> home;
    {
        engine::LentVector<int> outer(home);
        outer->assign({1, 2, 3, 4, 5, 6, 7, 8});
        {
            engine::LentVector<int> nested(home);  // home is out on loan: a vector of its own
            EXPECT_TRUE(nested.empty());
            nested->push_back(9);
        }
        EXPECT_EQ(*outer, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
    }
    EXPECT_TRUE(home.empty());
    EXPECT_GE(home.capacity(), 8u);  // the outer loan ended last and left its storage
    const int* storage = home.data();
    engine::LentVector<int> again(home);
    EXPECT_TRUE(again.empty());
    EXPECT_EQ(again->data(), storage);
}
