/*
 * Checks projectile formulas against hand-derived values: sampled flight paths, time to apex and
 * target, range, launch angle and launch velocity. Most tests use gravity 9.81, and the last one
 * changes the engine's gravity to show that the formulas read it at call time. Several tests chain
 * the functions, feeding a computed angle or velocity into another formula, so that they also
 * check one another.
 */
#include "framework/math/HelperTrajectory.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/World.h"
#include "engine/core/math/Quaternion.h"
#include "engine/physics/Physics.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ExpectNear.h"

using engine::Vector3;
using Zelkor::HelperTrajectory;

using testing_support::expectNear;

namespace {
constexpr float G = 9.81f;

class HelperTrajectoryTest : public testing_support::EngineTest {};

}  // namespace

TEST_F(HelperTrajectoryTest, TwoPointPathIsStartAndEndOfFlight) {
    const Vector3 v(2.0f, 5.0f, -1.0f);
    const Vector3 p(1.0f, 2.0f, 3.0f);
    const float T = 1.5f;
    const auto path = HelperTrajectory::GetTrajectoryPath(v, p, 2, T);
    ASSERT_EQ(path.size(), 2u);
    expectNear(path[0], p);
    // Position is p + vT minus gT²/2 in height. Here y is 2 + 7.5 - 11.036, about -1.536, while x
    // and z move in straight lines to 4 and 1.5.
    expectNear(path[1], p + v * T + Vector3(0.0f, -G * T * T / 2.0f, 0.0f));
}

TEST_F(HelperTrajectoryTest, PathStepsEvenlyInTimeAndKeepsEarlierLists) {
    const Vector3 v(1.0f, 0.0f, 0.0f);
    const auto first = HelperTrajectory::GetTrajectoryPath(v, Vector3::zero(), 5, 2.0f);
    ASSERT_EQ(first.size(), 5u);
    // Point i at time i / 4 * 2: the middle one at 1 s.
    expectNear(first[2], Vector3(1.0f, -G * 0.5f, 0.0f));

    const auto second = HelperTrajectory::GetTrajectoryPath(v, Vector3::one(), 3, 1.0f);
    EXPECT_EQ(first.size(), 5u);
    // The second call must not disturb the list returned by the first. The shared pathPointsList
    // holds the latest path only, so callers get a copy of their own.
    expectNear(first[2], Vector3(1.0f, -G * 0.5f, 0.0f));
    ASSERT_EQ(HelperTrajectory::pathPointsList.size(), 3u);
    expectNear(HelperTrajectory::pathPointsList[0], second[0]);
}

TEST_F(HelperTrajectoryTest, FewPointsGiveTheStartAloneOrNothing) {
    const Vector3 p(4.0f, 5.0f, 6.0f);
    // A single point leaves no interval to divide the time over, so the path is just the start;
    // zero or negative counts give an empty list.
    const auto one = HelperTrajectory::GetTrajectoryPath(Vector3::one(), p, 1, 3.0f);
    ASSERT_EQ(one.size(), 1u);
    expectNear(one[0], p);
    EXPECT_TRUE(HelperTrajectory::GetTrajectoryPath(Vector3::one(), p, 0, 3.0f).empty());
    EXPECT_TRUE(HelperTrajectory::GetTrajectoryPath(Vector3::one(), p, -2, 3.0f).empty());
}

TEST_F(HelperTrajectoryTest, FlightTimesAndRangeUnderEngineGravity) {
    // Only the length of this vector matters to these formulas. Its own slope is about 37 degrees,
    // yet the angle passed in is used, so the upward speed is 10 * sin 30 = 5.
    const Vector3 tenUnits(0.0f, 6.0f, 8.0f);  // |v| = 10
    EXPECT_NEAR(HelperTrajectory::TimeToReachApex(tenUnits, 30.0f), 10.0f * 0.5f / G, 1e-5f);
    // Same height: twice the apex time.
    EXPECT_NEAR(HelperTrajectory::TimeToReachTarget(tenUnits, 30.0f, 0.0f, 0.0f), 2.0f * 5.0f / G, 1e-5f);
    // Ten units lower: (sqrt(u^2 + 2 g h) + u) / g.
    EXPECT_NEAR(HelperTrajectory::TimeToReachTarget(tenUnits, 30.0f, 10.0f, 0.0f),
                (std::sqrt(25.0f + 2.0f * G * 10.0f) + 5.0f) / G, 1e-5f);
    // At 45 degrees on level ground the range is v² / g, about 10.19.
    EXPECT_NEAR(HelperTrajectory::GetMaxRange(tenUnits, 45.0f, 0.0f, 0.0f), 100.0f / G, 1e-4f);
}

TEST_F(HelperTrajectoryTest, LowAndHighAnglesHitTheSameTarget) {
    const Vector3 from(0.0f, 0.0f, 0.0f);
    const Vector3 to(6.0f, 0.0f, 8.0f);  // ten units away on the ground plane
    const float low = HelperTrajectory::GetAngle(12.0f, from, to, false);
    const float high = HelperTrajectory::GetAngle(12.0f, from, to, true);
    // Two angles that add up to 90 degrees have the same level range. Here sin(2a) = 10 * 9.81 /
    // 144 = 0.681, so the angles are about 21.5 and 68.5 degrees.
    EXPECT_NEAR(low + high, 90.0f, 1e-3f);
    EXPECT_LT(low, high);
    const Vector3 speed(12.0f, 0.0f, 0.0f);
    EXPECT_NEAR(HelperTrajectory::GetMaxRange(speed, low, 0.0f, 0.0f), 10.0f, 1e-3f);
    EXPECT_NEAR(HelperTrajectory::GetMaxRange(speed, high, 0.0f, 0.0f), 10.0f, 1e-3f);
    // Out of reach: the square root of a negative number propagates.
    EXPECT_TRUE(std::isnan(HelperTrajectory::GetAngle(1.0f, from, to, false)));
}

TEST_F(HelperTrajectoryTest, CastVelocityLandsOnTheTarget) {
    // The hook's cast: aim at the target tilted up by the angle, then fly the path.
    auto launcher = makeObject("launcher");
    engine::Transform& t = launcher->transform();
    t.setPosition(Vector3(0.0f, 2.0f, 0.0f));
    const Vector3 target(0.0f, 0.0f, 10.0f);
    // The direction (0, 1, 1) points 45 degrees upwards and must agree with the angle passed
    // below; otherwise the flight would not end on the target.
    t.setRotation(engine::Quaternion::lookRotation(Vector3(0.0f, 1.0f, 1.0f)));

    const Vector3 v = HelperTrajectory::GetVelocityWithAngleAndTarget(t, target, 45.0f);
    // s = sqrt(d^2 (g / 2) (t^2 + 1) / (d t - h)) with d = 10, h = -2, tan 45 = 1.
    const float s = std::sqrt(100.0f * (G * 0.5f) * 2.0f / 12.0f);
    EXPECT_NEAR(v.magnitude(), s, 1e-4f);

    // The upward and forward speeds are both about 6.39. The flight from height 2 to 0 lasts about
    // 1.564 s, which covers the ten units to the target.
    const float time = HelperTrajectory::TimeToReachTarget(v, 45.0f, 2.0f, 0.0f);
    const auto path = HelperTrajectory::GetTrajectoryPath(v, t.position(), 20, time);
    expectNear(path.back(), target, 1e-3f);
}

TEST_F(HelperTrajectoryTest, FollowsThePhysicsGravity) {
    engine::Physics::setGravity(Vector3(0.0f, -20.0f, 0.0f));
    const Vector3 tenUnits(0.0f, 6.0f, 8.0f);
    EXPECT_NEAR(HelperTrajectory::TimeToReachApex(tenUnits, 30.0f), 5.0f / 20.0f, 1e-5f);
    const auto path = HelperTrajectory::GetTrajectoryPath(Vector3::zero(), Vector3::zero(), 2, 1.0f);
    // With no initial speed the drop after one second is 20 / 2 = 10.
    expectNear(path[1], Vector3(0.0f, -10.0f, 0.0f));
}
