/*
 * Pins the numeric conventions of the engine's math types: rotation order, the Euler range,
 * results for zero vectors and NaN, clamping, and box edges that count as inside. The tests share
 * no fixture or state, so each can run alone. Rotation results go through expectNear because they
 * carry rounding error, while results that must come out exact use EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/core/math/Bounds.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Quaternion.h"
#include "engine/core/math/Rect.h"
#include "engine/core/math/Vector4.h"
#include "tests/support/ExpectNear.h"

using namespace engine;

using testing_support::expectNear;

namespace {
}  // namespace

// An angle below 0 or past 360 comes back as its equal inside the range: -10 reads as 350 and 370
// as 10. In the {90, 30, 0} case x is 90, where the y and z turns share one axis and many triples
// describe the same rotation; the expected reading keeps the turn in y and leaves z at 0.
TEST(Math, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vector3 in, out;
    } cases[] = {
        {{0, 0, 0}, {0, 0, 0}},     {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}}, {{0, 0, 370}, {0, 0, 10}},    {{45, 135, 300}, {45, 135, 300}},
        {{90, 30, 0}, {90, 30, 0}}, {{0, 180, 0}, {0, 180, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z);
        expectNear(Quaternion::euler(c.in).eulerAngles(), c.out, 2e-3f);
    }
}

TEST(Math, EulerAppliesZThenXThenY) {
    // z 90 takes right to up; then x 90 takes up to forward; then y 90 takes forward to right.
    Quaternion q = Quaternion::euler(90, 90, 90);
    expectNear(q * Vector3::right(), Vector3::right());
    // Pins the direction of the z and y turns by themselves, so a failure above can be told apart
    // as wrong order or wrong sign.
    expectNear(Quaternion::euler(0, 0, 90) * Vector3::right(), Vector3::up());
    expectNear(Quaternion::euler(0, 90, 0) * Vector3::forward(), Vector3::right());
}

TEST(Math, QuaternionCompositionInverseAndLookRotation) {
    Quaternion a = Quaternion::euler(10, 50, 80);
    Quaternion b = Quaternion::angleAxis(33, {1, 2, 3});
    Vector3 v{0.3f, -2, 5};
    // The right-hand rotation acts first: a * b turns v by b, then by a.
    expectNear((a * b) * v, a * (b * v));
    expectNear(Quaternion::inverse(a) * (a * v), v);
    expectNear(Quaternion::lookRotation({1, 0, 0}) * Vector3::forward(), {1, 0, 0});
    // Opposite vectors have a zero cross product, so they give no axis; one perpendicular to up
    // must be chosen for the half turn.
    expectNear(Quaternion::fromToRotation({0, 1, 0}, {0, -1, 0}) * Vector3::up(), Vector3::down());
    EXPECT_NEAR(Quaternion::angle(Quaternion::identity(), Quaternion::euler(0, 0, 90)), 90.0f, 1e-3f);
    EXPECT_EQ(Quaternion::angleAxis(20, Vector3::zero()), Quaternion::identity());
}

TEST(Math, ZeroVectorNormalisesToZero) {
    EXPECT_EQ(Vector3::zero().normalized(), Vector3::zero());
    EXPECT_EQ(Vector2::zero().normalized(), Vector2::zero());
    EXPECT_NEAR(Vector3(3, 4, 0).normalized().magnitude(), 1.0f, 1e-6f);
    EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {10, 0, 0}, 3), Vector3(3, 0, 0));
    // The step is a maximum: with 1 unit left and a step of 3, the move stops at the target.
    EXPECT_EQ(Vector3::moveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
}

TEST(Math, MathfScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::lerp(0, 10, 1.5f), 10.0f);
    EXPECT_FLOAT_EQ(Mathf::lerpUnclamped(0, 10, 1.5f), 15.0f);
    // Equal ends leave no range to divide by, and the answer is 0.
    EXPECT_FLOAT_EQ(Mathf::inverseLerp(2, 2, 5), 0.0f);
    // The shortest signed turn: 350 to 10 is +20 across zero, not -340.
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(350, 10), 20.0f);
    EXPECT_FLOAT_EQ(Mathf::deltaAngle(10, 350), -20.0f);
    EXPECT_FLOAT_EQ(Mathf::repeat(-1, 3), 2.0f);
    // The value runs back after reaching 3, so 4 gives 3 - 1 = 2.
    EXPECT_FLOAT_EQ(Mathf::pingPong(4, 3), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::moveTowards(5, 0, 2), 3.0f);
    EXPECT_FLOAT_EQ(Mathf::sign(0), 1.0f);
    EXPECT_TRUE(Mathf::approximately(1.0f, 1.0f + 1e-7f));
    EXPECT_FALSE(Mathf::approximately(1.0f, 1.001f));
    // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4.
    EXPECT_FLOAT_EQ(Mathf::round(2.5f), 2.0f);
    EXPECT_FLOAT_EQ(Mathf::round(3.5f), 4.0f);
}

TEST(Math, FloatToIntIsRangeChecked) {
    EXPECT_EQ(Mathf::toInt(3.9f), 3);
    EXPECT_EQ(Mathf::toInt(-3.9f), -3);
    // A plain cast of an out-of-range float is undefined behaviour in C++, so the conversion stops
    // at the type's limits and turns NaN into 0.
    EXPECT_EQ(Mathf::toInt(1e20f), std::numeric_limits<int32_t>::max());
    EXPECT_EQ(Mathf::toInt(-1e20f), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(Mathf::toInt(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(Mathf::floorToInt(-0.5f), -1);
    EXPECT_EQ(Mathf::toInt64(1e300), std::numeric_limits<int64_t>::max());
}

TEST(Math, SmoothDampConvergesWithoutOvershoot) {
    float v = 0.0f, x = 0.0f;
    for (int i = 0; i < 600; ++i) {
        // v carries the velocity from one call to the next; 600 steps of 1/60 make 10 seconds.
        x = Mathf::smoothDamp(x, 10.0f, v, 0.3f, 1.0f / 60.0f);
        ASSERT_LE(x, 10.0f);
    }
    EXPECT_NEAR(x, 10.0f, 1e-3f);
}

TEST(Math, BoundsAndRectTouchingCountsAsIntersecting) {
    // The arguments are centre and full size: a spans -1 to 1 on x, b starts at 1 and shares that
    // face, c starts at 1.01.
    Bounds a({0, 0, 0}, {2, 2, 2});
    Bounds b({2, 0, 0}, {2, 2, 2});
    Bounds c({2.01f, 0, 0}, {2, 2, 2});
    EXPECT_TRUE(a.intersects(b));
    EXPECT_FALSE(a.intersects(c));
    a.encapsulate(Vector3{5, 0, 0});
    expectNear(a.max(), {5, 1, 1});
    Rect r(0, 0, 10, 5);
    EXPECT_TRUE(r.contains({10, 5}));
    EXPECT_FALSE(r.contains({10.1f, 5}));
    EXPECT_TRUE(r.overlaps(Rect(10, 5, 1, 1)));
    EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}
