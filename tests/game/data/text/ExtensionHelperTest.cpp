/*
 * Checks number grouping and two-dimensional position access against exact expected values. The
 * number test formats a set of values, then switches the shared culture to German and formats two
 * of them again to see the separators swap. The position test writes x and y through the helper
 * and reads the transform back directly, under a parent that is offset along x.
 */
#include "game/data/text/ExtensionHelper.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "engine/core/Transform.h"
#include "engine/text/Culture.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class ExtensionHelperTest : public testing_support::EngineTest {
protected:
    // The current culture outlives a test, so the German setting would otherwise leak into later
    // ones.
    void TearDown() override {
        engine::Culture::setCurrent(engine::Culture::invariant());
        EngineTest::TearDown();
    }
};

TEST_F(ExtensionHelperTest, GroupedNumbersInTheCurrentCulture) {
    EXPECT_EQ(ExtensionHelper::intComma(-1234), "-1,234");
    EXPECT_EQ(ExtensionHelper::intComma(0), "0");
    EXPECT_EQ(ExtensionHelper::intComma(999), "999");
    EXPECT_EQ(ExtensionHelper::longComma(1234567), "1,234,567");
    // The lowest value has no positive int64_t counterpart, so the grouping cannot rely on
    // negating it.
    EXPECT_EQ(ExtensionHelper::longComma(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(ExtensionHelper::shortComma(-1000), "-1,000");
    EXPECT_EQ(ExtensionHelper::doubleCommma(1234.5), "1,234.50");
    EXPECT_EQ(ExtensionHelper::floatCommma(0.25f), "0.25");
    engine::Culture::setCurrent(*engine::Culture::find("de-DE"));
    EXPECT_EQ(ExtensionHelper::longComma(1234567), "1.234.567");
    EXPECT_EQ(ExtensionHelper::doubleCommma(1234.5), "1.234,50");
}

TEST_F(ExtensionHelperTest, TwoDimensionalPositionsKeepZ) {
    auto parent = makeObject("parent");
    parent->transform().setPosition({10.0f, 0.0f, 0.0f});
    auto child = makeObject("child", parent);
    child->transform().setLocalPosition({1.0f, 2.0f, 3.0f});
    ExtensionHelper::setLocalPositionVec2(child->transform(), {4.0f, 5.0f});
    EXPECT_EQ(child->transform().localPosition().z, 3.0f);
    EXPECT_EQ(ExtensionHelper::getLocalPositionVec2(child->transform()).x, 4.0f);
    // Parent x 10 plus local x 4 gives world x 14.
    EXPECT_EQ(ExtensionHelper::getPositionVec2(child->transform()).x, 14.0f);
    ExtensionHelper::setPositionVec2(child->transform(), {0.0f, -1.0f});
    // World x 0 less the parent's 10 leaves local x -10.
    EXPECT_EQ(child->transform().localPosition().x, -10.0f);
    EXPECT_EQ(child->transform().position().y, -1.0f);
    EXPECT_EQ(child->transform().position().z, 3.0f);
}

}  // namespace
}  // namespace tidewake
