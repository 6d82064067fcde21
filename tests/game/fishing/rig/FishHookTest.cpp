#include "game/fishing/rig/FishHook.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/LayerMask.h"
#include "game/player/user/User.h"
#include "tests/game/fishing/RigFixture.h"

namespace {

using tidewake::FishHook;
using eState = tidewake::FishHook::eState;

class FishHookTest : public fishing_test::RigFixture {
protected:
    // Aims a cast from the hook to target and computes the path, as the casting callback does.
    void aim(engine::Vector3 target) {
        startDummy = makeObject("CastStart");
        endDummy = makeObject("CastEnd");
        startDummy->transform().setPosition(hook->position());
        endDummy->transform().setPosition(target);
        hook->setFlyPoints(startDummy->transform(), endDummy->transform());
    }
    // Through a flight without a path (it ends at once) into Reeling, as a landing does.
    void enterReeling() {
        hook->setStateCase(eState::Casting, {FishHook::Callback{}, FishHook::Callback{}, FishHook::Callback{}});
        hook->setStateCase(eState::Reeling);
    }
    static engine::Collision ground() {
        engine::Collision c;
        c.layer = engine::LayerMask::nameToLayer("3DGroundObject");
        return c;
    }
    void reelStep() {
        frames(1);
        hook->update();
    }
    engine::Ref<engine::SceneObject> startDummy;
    engine::Ref<engine::SceneObject> endDummy;
};

TEST_F(FishHookTest, IdleHangsUnderTheRodTipAtTheDefaultLength) {
    EXPECT_EQ(hook->curState(), static_cast<int32_t>(eState::Idle));
    step(120);
    const float d = engine::Vector3::distance(hook->position(), rodTip());
    EXPECT_LE(d, settings().fishingLine.defaultFishLineDistance + 1e-3f);
    EXPECT_NEAR(hook->position().x, rodTip().x, 0.05f) << "hangs straight down";
    EXPECT_FLOAT_EQ(hook->distance(), settings().fishingLine.defaultFishLineDistance);
}

// The flight passes one path point per step of T / segment and lands on the last one after
// (segment - 1) steps, at the aimed point.
TEST_F(FishHookTest, FlightLandsOnTheAimedPointAfterItsSteps) {
    step(60);
    const engine::Vector3 target{hook->position().x + 9.0f, -0.5f, 0.0f};
    aim(target);
    const int32_t segment = settings().trajectory.segment;
    ASSERT_EQ(hook->flyPoints().size(), static_cast<std::size_t>(segment));
    const float flight = hook->totalFlyTime();
    EXPECT_GT(flight, 0.5f);
    EXPECT_NEAR(hook->flyPoints().back().x, target.x, 1e-3f);
    EXPECT_NEAR(hook->flyPoints().back().y, target.y, 1e-3f);

    int landedFrame = -1;
    int started = 0;
    int updates = 0;
    const int startFrame = static_cast<int>(engine::Time::frameCount());
    FishHook::Callback onStart = [&] { ++started; };
    FishHook::Callback onUpdate = [&] { ++updates; };
    FishHook::Callback onEnd = [&] { landedFrame = static_cast<int>(engine::Time::frameCount()); };
    hook->setStateCase(eState::Casting, {onStart, onUpdate, onEnd});
    float maxY = hook->position().y;
    while (landedFrame < 0 && engine::Time::frameCount() < startFrame + 600) {
        step();
        maxY = std::fmax(maxY, hook->position().y);
    }
    ASSERT_GE(landedFrame, 0);
    EXPECT_EQ(started, 1);
    EXPECT_GT(updates, 10);
    const float expected = static_cast<float>(segment - 1) * flight / static_cast<float>(segment);
    EXPECT_NEAR(static_cast<float>(landedFrame - startFrame) / 60.0f, expected, 2.0f / 60.0f);
    EXPECT_GT(maxY, startDummy->transform().position().y) << "a ballistic arc";
    EXPECT_NEAR(hook->position().x, hook->flyPoints()[static_cast<std::size_t>(segment) - 2].x, 0.6f);
    EXPECT_NEAR(hook->distance(), engine::Vector2(hook->position().x - rodTip().x, hook->position().y - rodTip().y).magnitude(), 0.5f);
}

// A short argument array is reported and only the callbacks present are taken; the flight goes
// on without a landing call.
TEST_F(FishHookTest, CastingWithShortArgumentsReadsOnlyWhatIsThere) {
    aim({hook->position().x + 6.0f, -0.5f, 0.0f});
    int started = 0;
    FishHook::Callback onStart = [&] { ++started; };
    hook->setStateCase(eState::Casting, {onStart});
    EXPECT_EQ(started, 1);
    step(240);
    EXPECT_TRUE(exceptions().empty());
    EXPECT_FALSE(errors().empty());
    EXPECT_FALSE(hook->onEndFly);
}

TEST_F(FishHookTest, PathOfTwoPointsEndsWithoutLanding) {
    settingsMutable().trajectory.segment = 2;
    aim({hook->position().x + 6.0f, -0.5f, 0.0f});
    bool landed = false;
    FishHook::Callback onEnd = [&] { landed = true; };
    hook->setStateCase(eState::Casting, {FishHook::Callback{}, FishHook::Callback{}, onEnd});
    step(120);
    EXPECT_FALSE(landed);
}

TEST_F(FishHookTest, WindUpDriftsBackHeldByTheJoint) {
    step(60);
    const float x0 = hook->position().x;
    hook->setStateCase(eState::CastingReady);
    step(6);
    EXPECT_LT(hook->position().x, x0 - 0.3f);
    step(120);
    EXPECT_LE(engine::Vector3::distance(hook->position(), rodTip()),
              settings().fishingLine.defaultFishLineDistance + 1e-3f);
}

// Reeling as a landing leaves it: after a flight (gravity off, no joint limit).
TEST_F(FishHookTest, JerkAndReelActOnlyWhileReeling) {
    hook->hooking();
    hook->reeling(4.0f);
    enterReeling();
    // Left of the rod tip and below it (angle under -90 degrees): no swing.
    hook->transform().setPosition(rodTip() + engine::Vector3(-1.0f, -2.0f, 0.0f));
    const engine::Vector3 p0 = hook->position();
    reelStep();
    EXPECT_TRUE(hook->position() == p0) << "nothing pending from before Reeling";
    // On the ground it does not swing either, wherever the jerk takes it: only the jerk and the
    // pull move it.
    hook->onCollisionEnter(ground());
    ASSERT_FALSE(hook->canSink());

    // A jerk adds hookingSpeed upward in its first frame and has faded out after 1 s.
    hook->hooking();
    reelStep();
    EXPECT_NEAR(hook->position().y - p0.y, settings().fishingHook.hookingSpeed / 60.0f, 1e-4f);
    for (int i = 0; i < 60; ++i) reelStep();
    const engine::Vector3 settled = hook->position();
    reelStep();
    EXPECT_TRUE(hook->position() == settled);

    // A reel pull lasts one frame and moves the hook toward the rod tip.
    const float far = engine::Vector3::distance(hook->position(), rodTip());
    hook->reeling(6.0f);
    reelStep();
    const float near = engine::Vector3::distance(hook->position(), rodTip());
    EXPECT_NEAR(far - near, 6.0f / 60.0f, 1e-3f);
    reelStep();
    EXPECT_NEAR(engine::Vector3::distance(hook->position(), rodTip()), near, 1e-4f);
}

TEST_F(FishHookTest, SinkingSwingStopsPastStraightDownAndOnTheGround) {
    enterReeling();
    // Right of the rod tip: it swings down toward the point under the tip at the same distance.
    hook->transform().setPosition(rodTip() + engine::Vector3(3.0f, -1.0f, 0.0f));
    const engine::Vector3 q = hook->position();
    reelStep();
    EXPECT_LT(hook->position().y, q.y);
    EXPECT_LT(hook->position().x, q.x);

    // Ground contact stops the swing; leaving the ground lets it go on; other layers count not.
    engine::Collision other;
    other.layer = 0;
    hook->onCollisionEnter(other);
    EXPECT_TRUE(hook->canSink());
    hook->onCollisionEnter(ground());
    EXPECT_FALSE(hook->canSink());
    const engine::Vector3 r = hook->position();
    reelStep();
    EXPECT_TRUE(hook->position() == r);
    hook->onCollisionExit(ground());
    EXPECT_TRUE(hook->canSink());
}

TEST_F(FishHookTest, BaitColourFollowsTheSizeGrades) {
    using tidewake::eSizeType;
    const auto& g = settings().baitGradeColor;
    struct Case {
        eSizeType size;
        engine::Color colour;
    };
    for (const Case c : {Case{eSizeType::None, g.grade0}, Case{eSizeType::Small, g.grade1},
                         Case{eSizeType::Large, g.grade3}, Case{eSizeType::Big, g.grade2},
                         Case{eSizeType::Huge, g.grade4}}) {
        hook->setColorBySizeType(c.size);
        EXPECT_TRUE(hook->m_matBait->getColor("_Color") == c.colour) << static_cast<int>(c.size);
        EXPECT_FLOAT_EQ(hook->m_hookTrail->startColor().a, 0.0f);
        EXPECT_FLOAT_EQ(hook->m_hookTrail->endColor().r, c.colour.r);
    }
    hook->setColorBySizeType(static_cast<eSizeType>(9));
    EXPECT_TRUE(hook->m_matBait->getColor("_Color") == g.grade4) << "unknown sizes change nothing";
}

// Turning the hide off stops its timer, so a later hide is not ended by the earlier timer.
TEST_F(FishHookTest, HideTimerIsStoppedWhenHideIsTurnedOff) {
    hook->setExecuteHide(true, 1.0f);
    EXPECT_TRUE(hook->isHide());
    frames(30);
    hook->setExecuteHide(false, 0.0f);
    EXPECT_FALSE(hook->isHide());
    hook->setExecuteHide(true, 2.0f);
    frames(60);
    EXPECT_TRUE(hook->isHide());
    frames(75);
    EXPECT_FALSE(hook->isHide());
}

TEST_F(FishHookTest, HideBlinkFadesTheBaitAndStopsOnTheBaitColour) {
    // The blink takes the colour of the player's current bait size.
    tidewake::User::instance().userStatus().setEBaitSize(tidewake::eSizeType::Small);
    hook->setActiveHideBaitEffect(true);
    frames(9);
    EXPECT_LT(hook->m_matBait->getColor("_Color").a, 0.7f);
    hook->setActiveHideBaitEffect(false);
    frames(5);
    EXPECT_TRUE(hook->m_matBait->getColor("_Color") == settings().baitGradeColor.grade1);
}

TEST_F(FishHookTest, BaitGuardAndTrailSwitches) {
    hook->setActiveBaitGuardEffect(true);
    EXPECT_TRUE(hook->m_objBaitGuard->activeSelf());
    hook->setActiveBaitGuardEffect(false);
    EXPECT_FALSE(hook->m_objBaitGuard->activeSelf());
    hook->setActiveHookTrail(false);
    EXPECT_FALSE(hook->m_hookTrail->sceneObject().activeSelf());
    hook->setWaterTrailEmmision(30.0f);
    EXPECT_FLOAT_EQ(hook->m_waterTrailParticle->emissionRateOverTime(), 30.0f);
}

TEST_F(FishHookTest, HangedFishHeadSitsOnTheHangedDummy) {
    auto fish = makeObject("Fish");
    fish->transform().setPosition({4.0f, -3.0f, 0.0f});
    const engine::Vector3 head = fish->transform().position() + engine::Vector3(0.4f, 0.1f, 0.0f);
    hook->hangBody(fish->transform(), head);
    EXPECT_EQ(fish->transform().parent().get(), hook->m_hangedDummy.get());
    const engine::Vector3 headNow = fish->transform().position() + engine::Vector3(0.4f, 0.1f, 0.0f);
    EXPECT_TRUE(headNow == hook->m_hangedDummy->position());
}

}  // namespace
