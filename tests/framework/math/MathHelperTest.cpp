/*
 * Checks stateless maths helpers: tolerant float comparison, segment intersection on the ground
 * plane, a quadratic curve, distances, and conversion between angles, directions and rotations.
 * They need no engine world, so plain tests without a fixture are enough. Tables of cases cover
 * the boundaries, and the failure message prints the inputs where the case alone would be hard to
 * identify.
 */
#include "framework/math/MathHelper.h"

#include <gtest/gtest.h>

#include <cmath>

using engine::Quaternion;
using engine::Vector2;
using engine::Vector3;
using Zelkor::MathHelper;

TEST(MathHelperTest, NearEqualityUsesOneMillionth) {
    struct Case {
        float a, b;
        bool equal;
    };
    // The limit itself counts as equal: 0 against 0.000001 passes, while 0.000002 fails.
    const Case cases[] = {
        {1.0f, 1.0000009f, true}, {0.0f, 0.000002f, false}, {0.0f, 0.000001f, true},
        {-3.0f, -3.0f, true},     {5.0f, 5.01f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MathHelper::isEqual(c.a, c.b), c.equal) << c.a << " vs " << c.b;
        // Arguments are swapped here so that the comparison is also shown to be symmetric.
        EXPECT_EQ(MathHelper::equal(c.b, c.a), c.equal) << c.a << " vs " << c.b;
    }
    EXPECT_TRUE(MathHelper::isZero(-0.0000005f));
    EXPECT_FALSE(MathHelper::zero(0.00001f));
}

TEST(MathHelperTest, SegmentIntersectionInTheGroundPlane) {
    float dist = -1.0f;
    Vector3 point(9.0f, 9.0f, 9.0f);
    // Crossing diagonals; a rises in y, which counts in the distance but not in the test.
    EXPECT_TRUE(MathHelper::LineIntersection({0, 0, 0}, {2, 2, 2}, {0, 5, 2}, {2, 5, 0}, dist, point));
    // The lines cross at the middle of a, whose full length is sqrt(4 + 4 + 4), so the distance is
    // half of that, about 1.732. The height of the point comes from a, not from b at y = 5.
    EXPECT_NEAR(dist, 0.5f * std::sqrt(12.0f), 1e-5f);
    EXPECT_EQ(point, Vector3(1, 1, 1));

    struct Case {
        Vector3 a1, a2, b1, b2;
        bool result;
    };
    // In the last two rows the infinite lines do cross, but at (2, 0, 2), outside one of the
    // segments. In the fourth row, for instance, a ends at (1, 0, 1).
    const Case cases[] = {
        {{0, 0, 0}, {2, 0, 0}, {0, 0, 1}, {2, 0, 1}, true},   // parallel
        {{0, 0, 0}, {0, 0, 0}, {0, 0, 1}, {2, 0, 1}, true},   // degenerate
        {{0, 0, 0}, {2, 0, 2}, {2, 0, 2}, {4, 0, 0}, false},  // shared end point
        {{0, 0, 0}, {1, 0, 1}, {0, 0, 4}, {4, 0, 0}, false},  // would cross past a2
        {{0, 0, 0}, {4, 0, 4}, {0, 0, 4}, {1, 0, 3}, false},  // would cross past b2
    };
    for (const Case& c : cases) {
        // Fresh marker values for each case show what the call writes: dist is reset to 0 but
        // point is left alone. This holds for the parallel and degenerate cases too, so a true
        // result alone does not mean that point was set.
        dist = -1.0f;
        point = Vector3(9, 9, 9);
        EXPECT_EQ(MathHelper::LineIntersection(c.a1, c.a2, c.b1, c.b2, dist, point), c.result);
        EXPECT_EQ(dist, 0.0f);
        EXPECT_EQ(point, Vector3(9, 9, 9));
    }
}

TEST(MathHelperTest, CurveDistancesAndCircles) {
    // At t = 0.5 the weights are 0.25, 0.5 and 0.25, so x = 0.5 + 0.5 = 1 and y = 0.5 * 2 = 1.
    // Values of t outside 0..1 are clamped to the end points.
    EXPECT_EQ(MathHelper::bezierCurve(0.5f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), Vector3(1, 1, 0));
    EXPECT_EQ(MathHelper::bezierCurve(2.0f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), Vector3(2, 0, 0));
    EXPECT_EQ(MathHelper::bezierCurve(-1.0f, {0, 0, 0}, {1, 2, 0}, {2, 0, 0}), Vector3(0, 0, 0));
    // Height is ignored: only x and z count, giving 3² + 4² = 25 despite the large y difference.
    EXPECT_FLOAT_EQ(MathHelper::VectorSqrMagnitude({1, 100, 2}, {4, -7, 6}), 25.0f);
    EXPECT_FLOAT_EQ(MathHelper::VectorSqrMagnitude({3, 100, 4}), 25.0f);
    // Adds the two absolute differences: |1 - 5| + |-2 - 1| = 7.
    EXPECT_FLOAT_EQ(MathHelper::absSub(1.0f, 5.0f, -2.0f, 1.0f), 7.0f);
    EXPECT_TRUE(MathHelper::isIn({3, 4, 0}, {0, 0, 0}, 5.0f));  // the rim counts
    // Unlike the squared magnitude above, this test uses all three axes: 9 + 16 + 0.01 is just
    // over 25.
    EXPECT_FALSE(MathHelper::isIn({3, 4, 0.1f}, {0, 0, 0}, 5.0f));
}

TEST(MathHelperTest, DirectionsAndTargetRotation) {
    const Vector2 up = MathHelper::degreeToVector2(90.0f);
    EXPECT_NEAR(up.x, 0.0f, 1e-6f);
    EXPECT_NEAR(up.y, 1.0f, 1e-6f);
    const Vector2 r = MathHelper::radianToVector2(0.0f);
    EXPECT_EQ(r, Vector2(1.0f, 0.0f));

    struct Case {
        Vector2 dir;
        float degrees;
    };
    const Case cases[] = {
        {{0, -1}, -90.0f}, {{0, 1}, 90.0f}, {{1, 0}, 0.0f}, {{-1, 0}, 180.0f}, {{1, -1}, -45.0f}};
    for (const Case& c : cases) {
        const Quaternion q = MathHelper::getTargetRotation(c.dir);
        EXPECT_EQ(q, Quaternion::euler(0.0f, 0.0f, c.degrees)) << c.dir.x << "," << c.dir.y;
        // Turning the x axis by the result must point it along dir; for (1, -1) that is about
        // (0.707, -0.707).
        const Vector3 turned = q * Vector3(1, 0, 0);
        EXPECT_NEAR(turned.x, std::cos(c.degrees * 0.017453292f), 1e-5f);
        EXPECT_NEAR(turned.y, std::sin(c.degrees * 0.017453292f), 1e-5f);
    }
}
