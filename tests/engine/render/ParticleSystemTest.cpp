/*
 * Steps particle systems by simulate() or by whole frames and checks how many particles live and
 * which state the system reports. Playing, emitting, paused and stopped are told apart: after
 * emission ends a system can still hold live particles, and it counts as stopped only when they
 * are gone.
 */
#include "engine/render/ParticleSystem.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/render/RenderTest.h"

using engine::ParticleSystem;
using engine::ParticleSystemStopBehavior;
using engine::Ref;

namespace {

class ParticleSystemTest : public render_test::RenderTest {
protected:
    // A system of rate 10/s whose particles live 0.5 s.
    Ref<ParticleSystem> makeSystem(float duration, bool loop, bool playOnAwake = true,
                                   engine::Ref<engine::SceneObject> parent = {}) {
        auto o = makeObject("Particles", parent);
        // Kept inactive while it is set up, so that play on awake starts with the finished
        // settings at the setActive(true) below.
        o->setActive(false);
        auto ps = o->addComponent<ParticleSystem>();
        ps->setDuration(duration);
        ps->setLoop(loop);
        ps->setStartLifetime(0.5f);
        ps->setEmissionRateOverTime(10.0f);
        ps->setPlayOnAwake(playOnAwake);
        o->setActive(true);
        return ps;
    }
};

}  // namespace

TEST_F(ParticleSystemTest, AOneShotEmitsForItsDurationThenStopsWhenTheLastParticleDies) {
    auto ps = makeSystem(1.0f, false);
    EXPECT_TRUE(ps->isPlaying());
    ps->simulate(0.25f);  // 2.5 owed: 2 born
    EXPECT_EQ(ps->particleCount(), 2);
    // At 0.75 s a total of 7.5 is owed, so 7 have been born; the first 2 are dead and 5 remain.
    ps->simulate(0.5f);  // those two reached their lifetime; 5 born since
    EXPECT_EQ(ps->particleCount(), 5);
    ps->simulate(0.5f);  // the emission ended at 1 s, after 3 more
    EXPECT_FALSE(ps->isEmitting());
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 3);
    // The last birth was at 1 s, so at 1.75 s nothing is left and the system stops by itself.
    ps->simulate(0.5f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ALoopingSystemKeepsPlayingOnScaledTime) {
    auto ps = makeSystem(0.5f, true);
    frames(120);  // 2 s
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_TRUE(ps->isEmitting());
    EXPECT_NEAR(ps->particleCount(), 5, 1);  // rate x lifetime
    // The clock starts over with each loop, so it stays below the duration.
    EXPECT_LT(ps->time(), 0.5f);
    // At time scale 0 nothing advances.
    engine::Time::setTimeScale(0.0f);
    const int before = ps->particleCount();
    const float t = ps->time();
    frames(30);
    EXPECT_EQ(ps->particleCount(), before);
    EXPECT_FLOAT_EQ(ps->time(), t);
}

TEST_F(ParticleSystemTest, StopPauseAndClear) {
    auto ps = makeSystem(5.0f, true);
    // 3.5 particles are owed and only whole ones are born.
    ps->simulate(0.35f);
    ASSERT_EQ(ps->particleCount(), 3);
    ps->pause();
    frames(30);
    EXPECT_TRUE(ps->isPaused());
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_EQ(ps->particleCount(), 3);
    ps->play();
    EXPECT_TRUE(ps->isPlaying());
    ps->stop();  // emission ends at once; the live particles finish their lifetime
    EXPECT_FALSE(ps->isPlaying());
    EXPECT_FALSE(ps->isStopped());
    // Longer than the 0.5 s lifetime, so the remaining particles die.
    ps->simulate(0.6f);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
    ps->play();
    ps->simulate(0.35f);
    // Removes the live particles without ending the emission.
    ps->clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
    ps->simulate(0.35f);
    ps->stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, ActivationRestartsPlayOnAwakeSystemsAndPlayReachesChildren) {
    auto ps = makeSystem(1.0f, false);
    // Emission for 1 s plus a lifetime of 0.5 s is over before 2 s.
    ps->simulate(2.0f);
    ASSERT_TRUE(ps->isStopped());
    ps->sceneObject().setActive(false);
    ps->sceneObject().setActive(true);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_FLOAT_EQ(ps->time(), 0.0f);
    // Without play on awake a system waits for play(), which also starts its children.
    auto parent = makeSystem(1.0f, true, false);
    auto child = makeSystem(1.0f, true, false, Ref<engine::SceneObject>(&parent->sceneObject()));
    EXPECT_TRUE(parent->isStopped());
    EXPECT_TRUE(child->isStopped());
    parent->play();
    EXPECT_TRUE(child->isPlaying());
    // False keeps the stop from reaching the children.
    parent->stop(false);
    EXPECT_FALSE(parent->isPlaying());
    EXPECT_TRUE(child->isPlaying());
    // Deactivating stops and clears.
    child->simulate(0.35f);
    // Only the parent is deactivated, and the child below it loses its particles as well.
    parent->sceneObject().setActive(false);
    EXPECT_TRUE(child->isStopped());
    EXPECT_EQ(child->particleCount(), 0);
}
