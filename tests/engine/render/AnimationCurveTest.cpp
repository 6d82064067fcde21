/*
 * Checks curve evaluation against results worked out by hand: the factory shapes, interpolation
 * from the tangents of neighbouring keys, and times outside the key range. The last test covers
 * editing, where keys stay ordered by time and no two share a time.
 */
#include "engine/render/AnimationCurve.h"

#include <gtest/gtest.h>

#include <limits>

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

TEST(AnimationCurveTest, FactoriesGiveTheirShapes) {
    const AnimationCurve line = AnimationCurve::linear(0.0f, 0.0f, 2.0f, 4.0f);
    // At 0.25 the ease gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, below the 0.25 of a straight
    // line.
    const AnimationCurve ease = AnimationCurve::easeInOut(0.0f, 0.0f, 1.0f, 1.0f);
    const AnimationCurve flat = AnimationCurve::constant(0.0f, 1.0f, 3.0f);
    struct Case {
        const AnimationCurve* curve;
        float t;
        float expected;
    } cases[] = {
        {&line, 0.0f, 0.0f}, {&line, 0.5f, 1.0f}, {&line, 1.0f, 2.0f},
        {&line, 2.0f, 4.0f}, {&ease, 0.5f, 0.5f}, {&ease, 0.25f, 0.15625f},  // 3s^2 - 2s^3 with flat tangents
        {&ease, 1.0f, 1.0f}, {&flat, 0.3f, 3.0f}, {&flat, 0.9f, 3.0f},
    };
    for (const Case& c : cases) EXPECT_NEAR(c.curve->evaluate(c.t), c.expected, 1e-5f) << "t=" << c.t;
}

TEST(AnimationCurveTest, HermiteUsesTheTangentsBetweenKeys) {
    // From (0, 0) leaving with slope 2 to (1, 0) arriving with slope 2: h10*2 + h11*2 at s = 0.5
    // is 2 * (0.125) + 2 * (-0.125) = 0; at s = 0.25: 2 * 0.140625 + 2 * (-0.046875) = 0.1875.
    const AnimationCurve c({Keyframe(0.0f, 0.0f, 0.0f, 2.0f), Keyframe(1.0f, 0.0f, 2.0f, 0.0f)});
    EXPECT_NEAR(c.evaluate(0.5f), 0.0f, 1e-6f);
    EXPECT_NEAR(c.evaluate(0.25f), 0.1875f, 1e-6f);
    // An infinite tangent holds the earlier key (a step).
    const float inf = std::numeric_limits<float>::infinity();
    const AnimationCurve step({Keyframe(0.0f, 1.0f, 0.0f, inf), Keyframe(1.0f, 5.0f, inf, 0.0f)});
    EXPECT_FLOAT_EQ(step.evaluate(0.99f), 1.0f);
    // The step ends exactly at the later key's time, where that key's own value takes over.
    EXPECT_FLOAT_EQ(step.evaluate(1.0f), 5.0f);
}

TEST(AnimationCurveTest, OutsideTheKeysItClampsUnlessWrapped) {
    AnimationCurve c = AnimationCurve::linear(1.0f, 10.0f, 3.0f, 20.0f);
    EXPECT_FLOAT_EQ(c.evaluate(-5.0f), 10.0f);
    EXPECT_FLOAT_EQ(c.evaluate(7.0f), 20.0f);
    // NaN has no place in the key order, so it is given the first key's value.
    EXPECT_FLOAT_EQ(c.evaluate(std::numeric_limits<float>::quiet_NaN()), 10.0f);
    c.setPostWrapMode(WrapMode::Loop);
    // The keys span 3 - 1 = 2, so 4 lies 1 past the end and lands halfway between 10 and 20.
    EXPECT_NEAR(c.evaluate(4.0f), 15.0f, 1e-5f);  // 4 wraps to 2
    c.setPostWrapMode(WrapMode::PingPong);
    // At 2.5 the line is three quarters along: 10 + 0.75 * 10 = 17.5.
    EXPECT_NEAR(c.evaluate(3.5f), 17.5f, 1e-5f);  // 3.5 bounces back to 2.5
}

TEST(AnimationCurveTest, KeysStaySortedAndUnique) {
    AnimationCurve c;
    EXPECT_FLOAT_EQ(c.evaluate(1.0f), 0.0f);
    EXPECT_EQ(c.addKey(1.0f, 5.0f), 0);
    EXPECT_FLOAT_EQ(c.evaluate(-3.0f), 5.0f);  // a single key is a constant
    // addKey returns the index where the key lands; time 0 sorts before the existing key, so this
    // is 0 again.
    EXPECT_EQ(c.addKey(0.0f, 1.0f), 0);
    // A second key at time 1 is refused with -1, and the value 5 stays.
    EXPECT_EQ(c.addKey(1.0f, 9.0f), -1);
    EXPECT_EQ(c.length(), 2);
    EXPECT_FLOAT_EQ(c.keys()[1].value, 5.0f);
    c.removeKey(7);  // logged, nothing removed
    EXPECT_EQ(c.length(), 2);
}
