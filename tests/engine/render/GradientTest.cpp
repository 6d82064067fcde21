/*
 * Samples gradients at chosen times and compares each channel with colours worked out by hand,
 * within 1e-5. Colour keys and alpha keys are passed as two separate lists, so an expected colour
 * joins two independent blends.
 */
#include "engine/render/Gradient.h"

#include <gtest/gtest.h>

using engine::Color;
using engine::Gradient;
using engine::GradientMode;

namespace {
void expectColor(Color actual, Color expected, float t) {
    EXPECT_NEAR(actual.r, expected.r, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.g, expected.g, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.b, expected.b, 1e-5f) << "t=" << t;
    EXPECT_NEAR(actual.a, expected.a, 1e-5f) << "t=" << t;
}
}  // namespace

TEST(GradientTest, BlendsColourAndAlphaKeysSeparatelyAndClamps) {
    Gradient g;
    // Keys given out of order are sorted.
    g.setKeys({{Color::blue(), 1.0f}, {Color::red(), 0.0f}, {Color(0.0f, 1.0f, 0.0f), 0.5f}},
              {{1.0f, 0.0f}, {0.0f, 1.0f}});
    // At 0.25 the colour is halfway between red at 0 and green at 0.5, while alpha, falling from 1
    // to 0 over the whole range, is 0.75.
    struct Case {
        float t;
        Color expected;
    } cases[] = {
        {-1.0f, {1.0f, 0.0f, 0.0f, 1.0f}},  // clamped to 0
        {0.0f, {1.0f, 0.0f, 0.0f, 1.0f}},  {0.25f, {0.5f, 0.5f, 0.0f, 0.75f}},
        {0.5f, {0.0f, 1.0f, 0.0f, 0.5f}},  {0.75f, {0.0f, 0.5f, 0.5f, 0.25f}},
        {2.0f, {0.0f, 0.0f, 1.0f, 0.0f}},  // clamped to 1
    };
    for (const Case& c : cases) expectColor(g.evaluate(c.t), c.expected, c.t);
}

TEST(GradientTest, KeysInsideHoldTheEndsAndFixedModeSteps) {
    Gradient g;
    // The single alpha key gives 0.5 at each time sampled from this gradient.
    g.setKeys({{Color::red(), 0.2f}, {Color::blue(), 0.8f}}, {{0.5f, 0.5f}});
    expectColor(g.evaluate(0.1f), {1.0f, 0.0f, 0.0f, 0.5f}, 0.1f);
    expectColor(g.evaluate(0.9f), {0.0f, 0.0f, 1.0f, 0.5f}, 0.9f);
    g.setMode(GradientMode::Fixed);
    expectColor(g.evaluate(0.3f), {0.0f, 0.0f, 1.0f, 0.5f}, 0.3f);  // the next key's value
    // A default gradient is opaque white.
    expectColor(Gradient().evaluate(0.4f), Color::white(), 0.4f);
}
