/*
 * Checks the easing curves twice against one table of expected values: first by calling the ease
 * function directly, then through a running tween. The direct test also covers the exact ends and
 * clamped input. The tween test steps the player by quarters of the duration, so its frames land
 * on the same three sample points as the table.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/tween/Tweens.h"
#include "tests/support/EngineTest.h"

using engine::Ease;
using engine::easeValue;

namespace {

// One row holds a curve and its expected eased progress at a quarter, half and three quarters.
struct EaseCase {
    Ease ease;
    float at25, at50, at75;  // the standard formulas, worked out independently
};

// For example, OutQuad at 0.25 is 1 - 0.75 * 0.75 = 0.4375. The Back curves leave the range 0 to
// 1, so results must not be clamped, only the input progress.
const std::vector<EaseCase> cases = {
    {Ease::Linear, 0.250000f, 0.500000f, 0.750000f},     {Ease::InQuad, 0.062500f, 0.250000f, 0.562500f},
    {Ease::OutQuad, 0.437500f, 0.750000f, 0.937500f},    {Ease::InOutQuad, 0.125000f, 0.500000f, 0.875000f},
    {Ease::InCubic, 0.015625f, 0.125000f, 0.421875f},    {Ease::OutCubic, 0.578125f, 0.875000f, 0.984375f},
    {Ease::InOutCubic, 0.062500f, 0.500000f, 0.937500f}, {Ease::InQuart, 0.003906f, 0.062500f, 0.316406f},
    {Ease::OutQuart, 0.683594f, 0.937500f, 0.996094f},   {Ease::InOutQuart, 0.031250f, 0.500000f, 0.968750f},
    {Ease::InSine, 0.076120f, 0.292893f, 0.617317f},     {Ease::OutSine, 0.382683f, 0.707107f, 0.923880f},
    {Ease::InOutSine, 0.146447f, 0.500000f, 0.853553f},  {Ease::InBack, -0.064137f, -0.087698f, 0.182590f},
    {Ease::OutBack, 0.817410f, 1.087697f, 1.064137f},    {Ease::InOutBack, -0.099682f, 0.500000f, 1.099682f},
    {Ease::InExpo, 0.005524f, 0.031250f, 0.176777f},     {Ease::OutExpo, 0.823223f, 0.968750f, 0.994476f},
    {Ease::InOutExpo, 0.015625f, 0.500000f, 0.984375f},  {Ease::OutBounce, 0.472656f, 0.765625f, 0.972656f},
};

class EaseTweenTest : public testing_support::EngineTest {};

}  // namespace

TEST(EaseTest, CurvesMatchTheStandardFormulasAndEndExactly) {
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(engine::easeName(c.ease)));
        EXPECT_EQ(easeValue(c.ease, 0.0f), 0.0f);
        EXPECT_EQ(easeValue(c.ease, 1.0f), 1.0f);
        // The table is rounded to six decimals, an error of up to 5e-7, so an exact comparison
        // would fail here.
        EXPECT_NEAR(easeValue(c.ease, 0.25f), c.at25, 2e-6f);
        EXPECT_NEAR(easeValue(c.ease, 0.5f), c.at50, 2e-6f);
        EXPECT_NEAR(easeValue(c.ease, 0.75f), c.at75, 2e-6f);
        // Outside the unit range (and NaN) the progress is clamped.
        EXPECT_EQ(easeValue(c.ease, -0.5f), 0.0f);
        EXPECT_EQ(easeValue(c.ease, 1.5f), 1.0f);
        EXPECT_EQ(easeValue(c.ease, std::nanf("")), 0.0f);
    }
}

TEST_F(EaseTweenTest, ATweenFollowsItsEaseFrameByFrame) {
    for (const EaseCase& c : cases) {
        SCOPED_TRACE(std::string(engine::easeName(c.ease)));
        // The tween's callbacks hold this loop-local by reference, so the tween has to end before
        // the iteration does.
        float value = 2.0f;
        engine::Tweens::to(
            engine::TweenTarget::custom(&value), [&] { return value; }, [&](float v) { value = v; }, 10.0f,
            1.0f)
            .setEase(c.ease);
        // From 2 to 10: value = 2 + 8 * eased progress, checked at a quarter, half, three quarters.
        player().step(0.25f);
        // InBack gives about 2 - 8 * 0.064 = 1.49 here, below the start value, so the setter must
        // accept overshoot.
        EXPECT_NEAR(value, 2.0f + 8.0f * c.at25, 1e-4f);
        player().step(0.25f);
        EXPECT_NEAR(value, 2.0f + 8.0f * c.at50, 1e-4f);
        player().step(0.25f);
        EXPECT_NEAR(value, 2.0f + 8.0f * c.at75, 1e-4f);
        // Four steps of 0.25 add up to exactly 1 in floating point, so this frame completes the
        // tween and the end value can be compared exactly.
        player().step(0.25f);
        EXPECT_EQ(value, 10.0f);
        EXPECT_EQ(engine::Tweens::activeCount(), 0u);
    }
}
