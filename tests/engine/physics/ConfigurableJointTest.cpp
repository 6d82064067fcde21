#include "engine/physics/ConfigurableJoint.h"

#include <gtest/gtest.h>

#include <limits>

#include "tests/engine/physics/PhysicsFixture.h"

using engine::ConfigurableJoint;
using engine::Physics;
using engine::Rigidbody;
using engine::SoftJointLimit;
using engine::Vector3;

namespace {

class ConfigurableJointTest : public physics_test::PhysicsTest {
protected:
    // A kinematic rod tip at (0, 5) and a hanging body at `at`, joined with this limit.
    void build(Vector3 at, float limit) {
        tip = placed("tip", {0.0f, 5.0f, 0.0f})->addComponent<Rigidbody>();
        tip->setIsKinematic(true);
        auto o = placed("hook", at);
        hook = o->addComponent<Rigidbody>();
        joint = o->addComponent<ConfigurableJoint>();
        joint->setConnectedBody(tip);
        joint->setLinearLimit(SoftJointLimit{limit, 0.0f, 0.0f});
    }
    float length() const { return Vector3::distance(hook->position(), tip->position()); }

    engine::Ref<Rigidbody> tip, hook;
    engine::Ref<ConfigurableJoint> joint;
};

}  // namespace

TEST_F(ConfigurableJointTest, APendulumKeepsItsLength) {
    build({3.0f, 5.0f, 0.0f}, 3.0f);  // level with the tip, line taut
    float minX = 10.0f, maxX = -10.0f;
    for (int i = 0; i < 300; ++i) {
        Physics::simulate(0.02f);
        ASSERT_LE(length(), 3.0f + 1e-4f) << "step " << i;
        // The line stays taut while it swings: gravity always pulls outward somewhat.
        ASSERT_GE(length(), 3.0f - 1e-3f) << "step " << i;
        // No velocity along the line outwards at the limit.
        const Vector3 n = (hook->position() - tip->position()).normalized();
        ASSERT_LE(Vector3::dot(hook->velocity(), n), 1e-4f);
        minX = std::fmin(minX, hook->position().x);
        maxX = std::fmax(maxX, hook->position().x);
    }
    EXPECT_LT(minX, -1.0f);  // it swung through the bottom to the other side
    EXPECT_GT(maxX, 2.9f);
}

TEST_F(ConfigurableJointTest, InsideTheLimitTheBodyFallsFreely) {
    build({0.0f, 4.0f, 0.0f}, 3.0f);  // 1 below the tip, slack line
    Physics::simulate(0.02f);
    EXPECT_NEAR(hook->velocity().y, -9.81f * 0.02f, 1e-5f);
    for (int i = 0; i < 100; ++i) Physics::simulate(0.02f);
    EXPECT_NEAR(hook->position().y, 2.0f, 1e-4f);  // then hangs at the limit below the tip
    EXPECT_NEAR(hook->velocity().y, 0.0f, 1e-5f);
}

TEST_F(ConfigurableJointTest, LimitAndConnectedBodyChangeAtRunTime) {
    build({0.0f, 2.0f, 0.0f}, 3.0f);
    EXPECT_EQ(joint->linearLimit().limit, 3.0f);
    // No limit: the body falls away.
    joint->setLinearLimit(SoftJointLimit{std::numeric_limits<float>::max(), 0.0f, 0.0f});
    for (int i = 0; i < 50; ++i) Physics::simulate(0.02f);
    EXPECT_LT(hook->position().y, 0.0f);
    // A new tip elsewhere with a short limit: pulled onto it at once.
    auto other = placed("tip2", {10.0f, 0.0f, 0.0f})->addComponent<Rigidbody>();
    other->setIsKinematic(true);
    joint->setConnectedBody(other);
    joint->setLinearLimit(SoftJointLimit{1.0f, 0.0f, 0.0f});
    Physics::simulate(0.02f);
    EXPECT_NEAR(Vector3::distance(hook->position(), other->position()), 1.0f, 1e-4f);
    EXPECT_EQ(joint->connectedBody(), other);
    // The tip moves by transform: the body follows within the limit on the next step.
    other->transform().setPosition({20.0f, 0.0f, 0.0f});
    Physics::simulate(0.02f);
    EXPECT_NEAR(Vector3::distance(hook->position(), other->position()), 1.0f, 1e-4f);
}

TEST_F(ConfigurableJointTest, LockedAxesAndAJointWithoutABody) {
    build({2.0f, 5.0f, 0.5f}, 10.0f);
    joint->setZMotion(engine::ConfigurableJointMotion::Locked);
    Physics::simulate(0.02f);
    EXPECT_NEAR(hook->position().z, 0.0f, 1e-6f);

    placed("lonely", {})->addComponent<ConfigurableJoint>();
    Physics::simulate(0.02f);
    Physics::simulate(0.02f);
    EXPECT_EQ(errors().size(), 1u);  // reported once
}
