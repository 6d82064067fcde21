/*
 * Checks how a body turns forces, drag, torque, constraints and transform writes into motion,
 * mostly by running Physics::simulate with a fixed step and comparing with numbers worked out by
 * hand. Forces, torques and movePosition only queue work that the next step applies, so the tests
 * set up, simulate and then read. Gravity is a global setting; tests that change it rely on the
 * fixture's reset. The last two tests step a Player instead, where physics runs after the fixed
 * updates.
 */
#include "engine/physics/Rigidbody.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/physics/PhysicsFixture.h"
#include "tests/support/Probe.h"

using engine::ForceMode;
using engine::Physics;
using engine::Rigidbody;
using engine::Vector3;

namespace {

class RigidbodyTest : public physics_test::PhysicsTest {};

}  // namespace

TEST_F(RigidbodyTest, FreeFallAndDragFollowTheDocumentedLaw) {
    // v += g·dt, v *= 1/(1 + drag·dt), y += v·dt, each step.
    for (float drag : {0.0f, 0.5f, 4.0f}) {
        SCOPED_TRACE(drag);
        auto body = placed("b", {0.0f, 10.0f, 0.0f})->addComponent<Rigidbody>();
        body->setDrag(drag);
        body->setVelocity({1.0f, 0.0f, 0.0f});
        const float dt = 0.02f;
        // A second copy of the motion, advanced by the law itself. The sideways speed of 1 shows
        // drag without gravity: with drag 4 each step multiplies it by 1 / 1.08, about 0.926.
        Vector3 v{1.0f, 0.0f, 0.0f}, p{0.0f, 10.0f, 0.0f};
        for (int i = 0; i < 50; ++i) {
            Physics::simulate(dt);
            v.y += -9.81f * dt;
            // The order matters: drag also scales the gravity just added, and the position moves
            // with the new velocity, not the old one.
            v *= 1.0f / (1.0f + drag * dt);
            p += v * dt;
        }
        EXPECT_NEAR(body->velocity().y, v.y, 1e-4f);
        EXPECT_NEAR(body->velocity().x, v.x, 1e-5f);
        EXPECT_NEAR(body->position().y, p.y, 1e-4f);
        EXPECT_NEAR(body->position().x, p.x, 1e-5f);
        // Removes the body at once, so that the next drag value starts without it.
        engine::World::destroyImmediate(engine::Ref<engine::SceneObject>(&body->sceneObject()));
    }
}

TEST_F(RigidbodyTest, FreeFallWithoutDragMatchesTheClosedForm) {
    // Semi-implicit Euler: after n steps y = y0 + g·dt²·n(n+1)/2.
    Physics::setGravity({0.0f, -2.0f, 0.0f});
    auto body = placed("b", {})->addComponent<Rigidbody>();
    simulate(10, 0.1f);
    EXPECT_NEAR(body->velocity().y, -2.0f, 1e-5f);
    // With n = 10 the sum is 10 * 11 / 2 = 55, so y = -2 * 0.01 * 55 = -1.1. The continuous
    // formula would give -1.0; the difference belongs to the stepping method.
    EXPECT_NEAR(body->position().y, -2.0f * 0.01f * 55.0f, 1e-5f);
    body->setUseGravity(false);
    simulate(1, 0.1f);
    // Without gravity the body keeps the speed it had; it does not stop.
    EXPECT_NEAR(body->velocity().y, -2.0f, 1e-5f);
}

TEST_F(RigidbodyTest, ForcesActInTheNextStepOnlyByTheirMode) {
    struct Case {
        ForceMode mode;
        float expected;  // velocity x after one step of 0.02 s with F = 10 and mass 2
    };
    // Force uses both step time and mass (0.1), Acceleration only the time (0.2), Impulse only the
    // mass (5), and VelocityChange neither (10).
    const Case cases[] = {{ForceMode::Force, 10.0f * 0.02f / 2.0f},
                          {ForceMode::Acceleration, 10.0f * 0.02f},
                          {ForceMode::Impulse, 10.0f / 2.0f},
                          {ForceMode::VelocityChange, 10.0f}};
    Physics::setGravity(Vector3::zero());
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        auto body = placed("b", {})->addComponent<Rigidbody>();
        body->setMass(2.0f);
        // Split into 4 and 6 so that the expected F = 10 is reached only if both calls add up.
        body->addForce({4.0f, 0.0f, 0.0f}, c.mode);
        body->addForce({6.0f, 0.0f, 0.0f}, c.mode);    // forces build up between steps
        EXPECT_EQ(body->velocity(), Vector3::zero());  // nothing before the step
        simulate(1);
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-6f);
        simulate(3);  // cleared after acting once
        // The default drag is 0, so the speed would change here only if the force acted again.
        EXPECT_NEAR(body->velocity().x, c.expected, 1e-6f);
        engine::World::destroyImmediate(engine::Ref<engine::SceneObject>(&body->sceneObject()));
    }
}

TEST_F(RigidbodyTest, RelativeAndPositionalForcesAndTorques) {
    Physics::setGravity(Vector3::zero());
    auto o = placed("b", {1.0f, 0.0f, 0.0f});
    o->transform().setEulerAngles({0.0f, 0.0f, 90.0f});  // own x axis points along world y
    auto body = o->addComponent<Rigidbody>();
    // The default of 0.05 would slow the turning, which the checks below compare within 1e-5.
    body->setAngularDrag(0.0f);
    body->addRelativeForce({1.0f, 0.0f, 0.0f}, ForceMode::VelocityChange);
    simulate(1);
    EXPECT_NEAR(body->velocity().x, 0.0f, 1e-6f);
    // The quarter turn carries the body's own (1, 0, 0) to the world's (0, 1, 0), so the whole
    // push ends up in y.
    EXPECT_NEAR(body->velocity().y, 1.0f, 1e-6f);

    // A push at the body's own position turns nothing; off-centre it adds (r × F)/mass.
    body->setVelocity(Vector3::zero());
    body->addForceAtPosition({0.0f, 2.0f, 0.0f}, body->position(), ForceMode::Impulse);
    simulate(1);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
    body->addForceAtPosition({0.0f, 2.0f, 0.0f}, body->position() + Vector3{1.0f, 0.0f, 0.0f},
                             ForceMode::Impulse);
    simulate(1);
    // With r = (1, 0, 0) and F = (0, 2, 0), r × F is 2 about z, divided by the default mass of 1.
    EXPECT_NEAR(body->angularVelocity().z, 2.0f, 1e-5f);
    const float zBefore = o->transform().eulerAngles().z;
    simulate(1);
    // Angular velocity is in radians per second and Euler angles are in degrees: 2 * 0.02 = 0.04
    // rad, about 2.29 degrees.
    EXPECT_NEAR(o->transform().eulerAngles().z - zBefore, 2.0f * 0.02f * engine::Mathf::Rad2Deg, 1e-3f);

    body->addTorque({0.0f, 0.0f, -2.0f}, ForceMode::VelocityChange);
    simulate(1);
    EXPECT_NEAR(body->angularVelocity().z, 0.0f, 1e-5f);
}

TEST_F(RigidbodyTest, TransformWritesTeleportAndKinematicBodiesFollow) {
    Physics::setGravity(Vector3::zero());
    auto dynamic = placed("d", {})->addComponent<Rigidbody>();
    dynamic->setVelocity({1.0f, 0.0f, 0.0f});
    dynamic->transform().setPosition({5.0f, 5.0f, 0.0f});
    simulate(1);
    // The step goes on from the written position: 5 + 1 * 0.02 = 5.02.
    EXPECT_EQ(dynamic->position(), Vector3(5.02f, 5.0f, 0.0f));  // velocity kept

    auto kinematic = placed("k", {})->addComponent<Rigidbody>();
    kinematic->setIsKinematic(true);
    kinematic->setVelocity({3.0f, 0.0f, 0.0f});
    kinematic->addForce({100.0f, 0.0f, 0.0f}, ForceMode::Impulse);
    simulate(2);
    EXPECT_EQ(kinematic->position(), Vector3::zero());  // ignores velocity, forces and gravity

    kinematic->movePosition({1.0f, 2.0f, 0.0f});
    kinematic->movePosition({2.0f, 2.0f, 0.0f});        // the later one wins
    EXPECT_EQ(kinematic->position(), Vector3::zero());  // applied at the next step
    simulate(1);
    EXPECT_EQ(kinematic->position(), Vector3(2.0f, 2.0f, 0.0f));
    kinematic->transform().setPosition({7.0f, 0.0f, 0.0f});
    simulate(1);
    // A transform write moves a kinematic body as well, and the earlier movePosition target must
    // not pull it back to (2, 2).
    EXPECT_EQ(kinematic->position(), Vector3(7.0f, 0.0f, 0.0f));
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
    auto body = placed("b", {})->addComponent<Rigidbody>();
    body->setConstraints(engine::RigidbodyConstraints::FreezePositionY |
                         engine::RigidbodyConstraints::FreezeRotation);
    // Pushes along one free and one frozen axis at once, so that freezing y, against gravity too,
    // must leave x moving.
    body->addForce({1.0f, 1.0f, 0.0f}, ForceMode::VelocityChange);
    body->addTorque({0.0f, 0.0f, 1.0f}, ForceMode::VelocityChange);
    simulate(5);
    EXPECT_FLOAT_EQ(body->position().y, 0.0f);
    EXPECT_GT(body->position().x, 0.0f);
    EXPECT_EQ(body->angularVelocity(), Vector3::zero());
}

TEST_F(RigidbodyTest, InvalidSettingsAreRefused) {
    auto body = placed("b", {})->addComponent<Rigidbody>();
    body->setMass(0.0f);
    body->setMass(-1.0f);
    body->setDrag(-0.1f);
    // NaN is not below zero, so a plain check for negative values would let it through.
    body->setAngularDrag(std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(body->mass(), 1.0f);
    EXPECT_EQ(body->drag(), 0.0f);
    EXPECT_EQ(body->angularDrag(), 0.05f);
    // Each of the four refused calls logs one error and leaves the default value in place.
    EXPECT_EQ(errors().size(), 4u);
}

TEST_F(RigidbodyTest, ThePlayerStepsPhysicsAfterTheFixedUpdates) {
    // The behaviour sees the position before the step of its own fixed update.
    auto o = placed("b", {});
    auto body = o->addComponent<Rigidbody>();
    auto probe = o->addComponent<testing_support::Probe>(trace, "p");
    std::vector<float> seen;
    probe->on("fixed", [&](testing_support::Probe&) { seen.push_back(body->position().y); });
    player().step(0.02f);  // start, then exactly one fixed step
    player().step(0.02f);
    // Stops the test here if a fixed step is missing or extra, before the elements are read.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0], 0.0f);
    // One step of fall: the speed becomes -9.81 * 0.02 and moves the body for 0.02 s, about
    // -0.0039.
    EXPECT_NEAR(seen[1], -9.81f * 0.02f * 0.02f, 1e-7f);
    engine::Time::setTimeScale(0.0f);  // no fixed steps, no physics
    const Vector3 before = body->position();
    player().step(0.02f);
    EXPECT_EQ(body->position(), before);
}

TEST_F(RigidbodyTest, ANewPlayerGetsThePhysicsStepToo) {
    // A player made later (at any address) is bound as soon as a body is made under it.
    auto first = placed("a", {})->addComponent<Rigidbody>();
    frames(3);
    EXPECT_LT(first->position().y, 0.0f);
    for (int round = 0; round < 2; ++round) {
        // Lives on the stack, so the second round's player may get the address of the first;
        // knowing a player by its pointer alone could take the new one for already bound.
        engine::Player other;
        auto body = placed("b", {})->addComponent<Rigidbody>();
        other.step(0.02f);
        other.step(0.02f);
        EXPECT_LT(body->position().y, 0.0f);
        // Destroys the body while the player it was made under still exists.
        engine::World::destroyImmediate(engine::Ref<engine::SceneObject>(&body->sceneObject()));
    }
    // Back on the first player: still one physics step per fixed step.
    const float v = first->velocity().y;
    player().step(0.02f);
    // If physics were bound twice to this player, the change would be about -0.39 instead of
    // -0.196.
    EXPECT_NEAR(first->velocity().y - v, -9.81f * 0.02f, 1e-5f);
}
