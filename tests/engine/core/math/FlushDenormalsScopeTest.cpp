#include "engine/core/math/FlushDenormalsScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Kept out of the optimiser's reach, so that the products are made at run time.
volatile float g_small = 1e-20f;

float denormalProduct() { return g_small * g_small; }  // 1e-40: below the smallest normal float

}  // namespace

TEST(FlushDenormalsScopeTest, DenormalResultsReadZeroInsideTheScopeOnly) {
    ASSERT_EQ(std::fpclassify(denormalProduct()), FP_SUBNORMAL);
    {
        const engine::FlushDenormalsScope flush;
#if defined(__x86_64__) || defined(__SSE2__) || defined(__aarch64__)
        EXPECT_EQ(denormalProduct(), 0.0f);
#endif
        EXPECT_EQ(g_small * 2.0f, 2e-20f);  // normal values are untouched
        {
            const engine::FlushDenormalsScope nested;
        }
#if defined(__x86_64__) || defined(__SSE2__) || defined(__aarch64__)
        EXPECT_EQ(denormalProduct(), 0.0f);  // a nested scope gives back the flushing mode
#endif
    }
    EXPECT_EQ(std::fpclassify(denormalProduct()), FP_SUBNORMAL);
}
