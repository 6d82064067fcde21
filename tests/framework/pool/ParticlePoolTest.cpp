/*
 * Checks a pooled effect that shows its particle systems on play and then acts by mode: AutoStop
 * hides them after the longest duration, AutoDestroy gives the effect back to its pool, and None
 * leaves them showing. Play time runs on scaled time, so the tests count frames of 1/60 s just
 * short of the end and just past it.
 */
#include "framework/pool/ParticlePool.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::Ref;
using engine::SceneObject;
using engine::Vector3;

// Counts its returns, as a pooled effect hands itself back there.
class CountingEffect : public Zelkor::ParticlePool {
public:
    int pushes = 0;

protected:
    // Counts first, then runs the base behaviour, so the return itself is unchanged.
    void pushPool() override {
        ++pushes;
        ParticlePool::pushPool();
    }
};

class ParticlePoolTest : public testing_support::EngineTest {};

TEST_F(ParticlePoolTest, AutoStopShowsTheSystemsForTheLongestDurationOnScaledTime) {
    Ref<SceneObject> root = makeObject("effect");
    Ref<Zelkor::ParticlePool> effect;
    {
        // The hold lasts until the end of this block, by which time the effect's list of systems
        // is complete.
        engine::World::WakeHold hold;
        effect = root->addComponent<Zelkor::ParticlePool>();
        for (float d : {0.5f, 1.0f}) {
            Ref<SceneObject> child = makeObject("ps", root);
            Ref<engine::ParticleSystem> ps = child->addComponent<engine::ParticleSystem>();
            ps->setDuration(d);
            effect->m_particleSystems.push_back(ps);
        }
    }
    // Watches the second system, the one with the longer duration of 1 s.
    auto shown = [&] { return effect->m_particleSystems[1]->sceneObject().activeSelf(); };
    EXPECT_FALSE(shown());
    effect->play({4, 0, 0}, Zelkor::ParticlePool::ePlay::AutoStop);
    EXPECT_EQ(root->transform().position(), Vector3(4, 0, 0));
    EXPECT_TRUE(shown());
    // The 120 frames at scale 0 use up none of the play time.
    engine::Time::setTimeScale(0.0f);
    frames(120);
    EXPECT_TRUE(shown());
    engine::Time::setTimeScale(1.0f);
    // 55 frames are about 0.92 s, short of the 1 s duration; ten more make about 1.08 s.
    frames(55);
    EXPECT_TRUE(shown());
    frames(10);
    EXPECT_FALSE(shown());
}

TEST_F(ParticlePoolTest, AutoDestroyDisposesAfterThePlayTimeAndNoneLeavesTheSystemsShown) {
    struct Case {
        Zelkor::ParticlePool::ePlay play;
        int pushes;
        bool shown;
    };
    for (const Case& k : {Case{Zelkor::ParticlePool::ePlay::AutoDestroy, 1, false},
                          Case{Zelkor::ParticlePool::ePlay::None, 0, true}}) {
        // Adds the mode to failure messages, since both cases run through the same checks.
        SCOPED_TRACE(static_cast<int>(k.play));
        Ref<SceneObject> root = makeObject("effect");
        Ref<CountingEffect> effect;
        {
            engine::World::WakeHold hold;
            effect = root->addComponent<CountingEffect>();
            Ref<engine::ParticleSystem> ps = makeObject("ps", root)->addComponent<engine::ParticleSystem>();
            ps->setDuration(0.5f);
            effect->m_particleSystems.push_back(ps);
        }
        effect->play({0, 0, 0}, k.play);
        // 25 frames are about 0.42 s of the 0.5 s duration, so nothing has been returned yet; ten
        // more pass the end.
        frames(25);
        EXPECT_EQ(effect->pushes, 0);
        frames(10);
        EXPECT_EQ(effect->pushes, k.pushes);
        EXPECT_EQ(effect->m_particleSystems[0]->sceneObject().activeSelf(), k.shown);
    }
}

}  // namespace
