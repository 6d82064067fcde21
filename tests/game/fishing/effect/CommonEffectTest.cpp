/*
 * Follows a timed effect from the moment a pool hands it out until it goes back. The fixture
 * registers a template for the effect, builds a pool manager around it and reads the pool's
 * popCount to see whether the effect is still out. Tests then advance frames of 1/60 s and watch
 * the object's active flag together with that count, since both must change when the countdown
 * ends or Dispose is called.
 */
#include "game/fishing/effect/CommonEffect.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/services/pool/GamePoolManager.h"
#include "tests/game/fishing/FishingTest.h"
#include "tests/support/ScopedTemplate.h"

namespace tidewake {
namespace {

class CommonEffectTest : public fishing_test::FishingTest {
protected:
    // A pool of one effect kind under the game's pool manager.
    engine::Ref<CommonEffect> pop(float duration) {
        // The pool is built at the first pop and kept for later ones, which lets a test see the
        // same effect handed out twice.
        if (!m_manager) {
            m_template = std::make_unique<testing_support::ScopedTemplate>("Test/Effect/TimedEffect", [this] {
                engine::Ref<engine::SceneObject> root = engine::World::createObject("TimedEffect");
                engine::Ref<CommonEffect> effect = root->addComponent<CommonEffect>();
                effect->m_effect = root;
                effect->m_duration = m_duration;
                return root;
            });
            m_manager = makeObject("GamePoolManager")->addComponent<GamePoolManager>();
            m_manager->m_gamePools = {{"Test/Effect/TimedEffect", 2, -1, false}};
            m_manager->initialize();
        }
        m_duration = duration;
        engine::Ref<CommonEffect> effect = m_manager->pop<CommonEffect>("TimedEffect");
        // An effect built while the manager was being initialised carries the default of 1.0, and
        // a reused one keeps its earlier value, so the wanted duration is written again after the
        // pop.
        if (effect) effect->m_duration = duration;
        return effect;
    }
    // Needs an earlier pop, because the manager does not exist before it.
    std::size_t handedOut() const { return m_manager->getPool("TimedEffect")->popCount(); }

    std::unique_ptr<testing_support::ScopedTemplate> m_template;
    engine::Ref<GamePoolManager> m_manager;
    float m_duration = 1.0f;
};

TEST_F(CommonEffectTest, ZeroDurationReturnsInTheFirstFrameAfterItWasHandedOut) {
    engine::Ref<CommonEffect> effect = pop(0.0f);
    ASSERT_TRUE(effect);
    EXPECT_TRUE(effect->sceneObject().activeSelf()) << "not back inside the pool's pop";
    EXPECT_EQ(handedOut(), 1u);
    frames(1);
    EXPECT_FALSE(effect->sceneObject().activeSelf());
    EXPECT_EQ(handedOut(), 0u) << "the pool no longer counts it as handed out";
    EXPECT_TRUE(errors().empty());
}

TEST_F(CommonEffectTest, CountsScaledTimeAndRestartsOnEveryHandOut) {
    engine::Ref<CommonEffect> effect = pop(0.5f);
    // 20 frames are about 0.33 s of the 0.5 s. The 60 paused frames add nothing, and 11 more bring
    // the sum to 31 frames, about 0.52 s, just past the end.
    frames(20);
    EXPECT_TRUE(effect->sceneObject().activeSelf());
    engine::Time::setTimeScale(0.0f);
    frames(60);
    EXPECT_TRUE(effect->sceneObject().activeSelf()) << "the game's pause holds the countdown";
    engine::Time::setTimeScale(1.0f);
    frames(11);
    EXPECT_FALSE(effect->sceneObject().activeSelf());
    EXPECT_EQ(handedOut(), 0u);

    engine::Ref<CommonEffect> again = pop(0.5f);
    ASSERT_EQ(again.get(), effect.get()) << "the pool hands the same effect out again";
    frames(1);
    // A sum carried over from the first use would already be above 0.5 here and end the effect at
    // once.
    EXPECT_NEAR(again->sumDelta(), 1.0f / 60.0f, 1e-5f) << "counting from 0 again";
}

TEST_F(CommonEffectTest, NegativeDurationStaysOutUntilDisposed) {
    engine::Ref<CommonEffect> effect = pop(-1.0f);
    frames(600);
    EXPECT_TRUE(effect->sceneObject().activeSelf());
    // The sum does not grow at all in these 10 s, so a negative duration switches the countdown
    // off instead of ending it early.
    EXPECT_FLOAT_EQ(effect->sumDelta(), 0.0f);
    effect->Dispose();
    EXPECT_FALSE(effect->sceneObject().activeSelf());
    EXPECT_EQ(handedOut(), 0u);
}

TEST_F(CommonEffectTest, WorldEffectIsPlacedAtThePoint) {
    engine::Ref<CommonEffect> effect = pop(1.0f);
    effect->initialize(engine::Vector3(3.0f, -2.0f, 0.0f), engine::Vector3(0.0f, 0.0f, 30.0f), engine::Vector3(2.0f, 2.0f, 2.0f));
    EXPECT_EQ(effect->transform().position(), engine::Vector3(3.0f, -2.0f, 0.0f));
    EXPECT_NEAR(effect->transform().localEulerAngles().z, 30.0f, 1e-3f);
    EXPECT_EQ(effect->transform().localScale(), engine::Vector3(2.0f, 2.0f, 2.0f));
}

}  // namespace
}  // namespace tidewake
