#include "engine/tween/Tweens.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/tween/TransformTweens.h"
#include "tests/support/EngineTest.h"

using engine::Ease;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using engine::TweenTarget;
using testing_support::Trace;

namespace {

class TweensTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Time::setMaximumDeltaTime(10.0f);  // long frames keep their whole time
    }
    // A linear tween of `value` to `end`, its callbacks recorded in `trace` under `label`.
    Tween tweenOf(float& value, float end, float duration, const std::string& label = "t") {
        return Tweens::to(
                   TweenTarget::custom(&value), [&value] { return value; }, [&value](float v) { value = v; },
                   end, duration)
            .setEase(Ease::Linear)
            .onStart([this, label] { trace.push_back(label + ".start"); })
            .onUpdate([this, label] { trace.push_back(label + ".update"); })
            .onStepComplete([this, label] { trace.push_back(label + ".step"); })
            .onComplete([this, label] { trace.push_back(label + ".complete"); });
    }
    void step(float seconds) { player().step(seconds); }
};

}  // namespace

TEST_F(TweensTest, DelayWaitsThenStartsFromTheValueAtThatMomentWithTheTimeLeftOver) {
    float v = 0.0f;
    Tween t = tweenOf(v, 10.0f, 1.0f).setDelay(0.5f);
    step(0.25f);
    step(0.125f);
    EXPECT_TRUE(trace.empty());
    EXPECT_TRUE(t.isPlaying());
    EXPECT_EQ(t.elapsed(), 0.0f);
    v = 2.0f;      // the start value is read when the delay is over
    step(0.375f);  // 0.25 s past the delay
    EXPECT_EQ(trace, (Trace{"t.start", "t.update"}));
    EXPECT_NEAR(v, 2.0f + 8.0f * 0.25f, 1e-5f);
    EXPECT_NEAR(t.elapsed(), 0.25f, 1e-6f);
}

TEST_F(TweensTest, YoyoLoopsRunBackAndForthWithTheLoopCallbackBeforeCompletion) {
    float v = 0.0f;
    Tween t = tweenOf(v, 1.0f, 1.0f).setLoops(2, LoopType::Yoyo);
    step(0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    step(0.5f);
    EXPECT_EQ(v, 1.0f);
    step(0.25f);
    EXPECT_NEAR(v, 0.75f, 1e-6f);  // on the way back
    step(0.75f);
    EXPECT_EQ(v, 0.0f);  // an even number of yoyo cycles ends at the start
    EXPECT_EQ(trace, (Trace{"t.start", "t.update", "t.update", "t.step", "t.update", "t.update", "t.step",
                            "t.complete"}));
    EXPECT_FALSE(t.isActive());
    EXPECT_TRUE(t.isComplete());
    EXPECT_FLOAT_EQ(t.elapsed(), 2.0f);

    // Three cycles end at the end value; a frame that crosses a turn lands on the way back.
    float w = 0.0f;
    tweenOf(w, 4.0f, 1.0f, "w").setLoops(3, LoopType::Yoyo);
    step(1.25f);
    EXPECT_NEAR(w, 3.0f, 1e-5f);
    step(2.0f);
    EXPECT_EQ(w, 4.0f);
}

TEST_F(TweensTest, RestartLoopsCountCyclesAndAFrameMayEndSeveral) {
    // As the pause count-down: three cycles, a loop callback each, completion after the third.
    float v = 0.0f;
    int loopsSeen = 0;
    Tween t = tweenOf(v, 1.0f, 1.0f).setLoops(3).onStepComplete([&] { ++loopsSeen; });
    step(1.0f);
    EXPECT_EQ(loopsSeen, 1);
    EXPECT_EQ(v, 0.0f);  // the second cycle begins at the start value
    step(0.5f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);
    step(2.5f);  // ends the second and third cycle in one frame, then completes
    EXPECT_EQ(loopsSeen, 3);
    EXPECT_EQ(v, 1.0f);
    EXPECT_TRUE(t.isComplete());

    // An endless loop keeps going; its loop callback runs once per cycle ended.
    float w = 0.0f;
    int wLoops = 0;
    Tween endless = tweenOf(w, 1.0f, 0.1f, "w").setLoops(-1).onStepComplete([&] { ++wLoops; });
    step(0.25f);
    EXPECT_EQ(wLoops, 2);
    EXPECT_NEAR(w, 0.5f, 1e-4f);
    for (int i = 0; i < 40; ++i) step(0.25f);
    EXPECT_EQ(wLoops, 102);
    EXPECT_TRUE(endless.isPlaying());
}

TEST_F(TweensTest, UnscaledTweensRunAtTimeScaleZeroAndScaledOnesWait) {
    engine::Time::setTimeScale(0.0f);
    float scaled = 0.0f;
    float unscaled = 0.0f;
    tweenOf(scaled, 1.0f, 0.5f, "s").setDelay(0.1f);
    tweenOf(unscaled, 1.0f, 0.5f, "u").setDelay(0.1f).setUnscaledTime();
    for (int i = 0; i < 40; ++i) step(1.0f / 60.0f);
    EXPECT_EQ(scaled, 0.0f);
    EXPECT_EQ(unscaled, 1.0f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "s.start"), 0);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "u.complete"), 1);
    engine::Time::setTimeScale(0.5f);
    step(0.5f);  // 0.25 s of scaled time: the 0.1 s delay, then 0.15 s of 0.5 s
    EXPECT_NEAR(scaled, 0.3f, 1e-5f);
}

TEST_F(TweensTest, KillByTargetEndsEveryTweenOfExactlyThatTarget) {
    float a = 0.0f;
    float b = 0.0f;
    Tween a1 = tweenOf(a, 1.0f, 1.0f, "a1");
    Tween a2 = tweenOf(a, 1.0f, 2.0f, "a2").setDelay(0.5f);
    Tween b1 = tweenOf(b, 1.0f, 1.0f, "b1");
    step(0.25f);
    trace.clear();
    EXPECT_EQ(Tweens::kill(&a), 2);
    EXPECT_FALSE(a1.isActive());
    EXPECT_FALSE(a2.isActive());
    EXPECT_FALSE(a1.isComplete());
    EXPECT_TRUE(b1.isActive());
    EXPECT_FALSE(Tweens::isTweening(&a));
    step(1.0f);
    EXPECT_NEAR(a, 0.25f, 1e-6f);  // left where it was, no end actions
    EXPECT_EQ(trace, (Trace{"b1.update", "b1.step", "b1.complete"}));
    EXPECT_EQ(Tweens::kill(&a), 0);
    EXPECT_EQ(Tweens::kill(nullptr), 0);
    a1.kill();  // harmless on an ended tween
}

TEST_F(TweensTest, KillWithCompleteJumpsToTheEndAndKeepsTweensMadeByTheCompletion) {
    // As the camera: when one size tween completes, the next one is made on the same target.
    float size = 6.5f;
    Tween next;
    Tween first = tweenOf(size, 9.5f, 1.0f, "first").setDelay(1.0f).onComplete([&] {
        trace.push_back("first.complete");
        next = tweenOf(size, 4.2f, 1.0f, "next");
    });
    EXPECT_EQ(Tweens::kill(&size, true), 1);
    EXPECT_EQ(size, 9.5f);
    EXPECT_EQ(trace, (Trace{"first.start", "first.complete"}));
    EXPECT_TRUE(first.isComplete());
    EXPECT_TRUE(next.isActive());
    step(0.5f);
    EXPECT_NEAR(size, 9.5f - 5.3f * 0.5f, 1e-5f);
}

TEST_F(TweensTest, PausePlayAndRestartWithOrWithoutTheDelay) {
    float v = 0.0f;
    Tween t = tweenOf(v, 1.0f, 1.0f).setDelay(0.5f).setLoops(-1, LoopType::Yoyo);
    step(0.75f);
    EXPECT_NEAR(v, 0.25f, 1e-6f);
    t.pause();
    EXPECT_TRUE(t.isActive());
    EXPECT_FALSE(t.isPlaying());
    step(1.0f);
    EXPECT_NEAR(v, 0.25f, 1e-6f);
    t.play();
    step(0.25f);
    EXPECT_NEAR(v, 0.5f, 1e-6f);

    t.pause();
    t.restart();  // back to the start value at once, playing, the delay to run again
    EXPECT_EQ(v, 0.0f);
    EXPECT_TRUE(t.isPlaying());
    EXPECT_EQ(t.elapsed(), 0.0f);
    step(0.25f);
    EXPECT_EQ(v, 0.0f);
    step(0.5f);
    EXPECT_NEAR(v, 0.25f, 1e-6f);

    t.restart(false);
    step(0.25f);
    EXPECT_NEAR(v, 0.25f, 1e-6f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "t.start"), 1);  // onStart runs once only
}

TEST_F(TweensTest, ATweenOfADestroyedTargetDiesSilentlyAndInactiveTargetsKeepTweening) {
    auto boat = makeObject("boat");
    auto gone = makeObject("gone");
    bool ended = false;
    engine::TransformTweens::localMoveY(boat->transform(), 1.0f, 1.0f).setEase(Ease::Linear);
    Tween g =
        engine::TransformTweens::localMoveY(gone->transform(), 1.0f, 1.0f).onComplete([&] { ended = true; });
    boat->setActive(false);
    engine::World::destroy(gone);
    step(0.5f);  // the destroy takes effect at the end of this frame
    EXPECT_NEAR(boat->transform().localPosition().y, 0.5f, 1e-6f);
    EXPECT_TRUE(g.isActive());
    step(0.5f);
    EXPECT_FALSE(g.isActive());
    EXPECT_FALSE(ended);
    EXPECT_EQ(boat->transform().localPosition().y, 1.0f);
    EXPECT_TRUE(log().lines().empty());

    // A shared asset target dies with its last owner.
    auto material = std::make_shared<float>(0.0f);
    Tween m = Tweens::to(
        TweenTarget::of(material), [p = material.get()] { return *p; },
        [p = material.get()](float v) { *p = v; }, 1.0f, 1.0f);
    step(0.25f);
    material.reset();
    step(0.25f);
    EXPECT_FALSE(m.isActive());
}

TEST_F(TweensTest, AZeroDurationTweenCompletesOnItsFirstAdvanceEvenAtTimeScaleZero) {
    engine::Time::setTimeScale(0.0f);
    float v = 0.0f;
    Tween t = tweenOf(v, 1.0f, 0.0f).setLoops(-1);
    EXPECT_TRUE(trace.empty());
    step(1.0f / 60.0f);
    EXPECT_EQ(v, 1.0f);
    EXPECT_EQ(trace, (Trace{"t.start", "t.update", "t.step", "t.complete"}));
    EXPECT_TRUE(t.isComplete());
}

TEST_F(TweensTest, AnExceptionInACallbackIsLoggedAndEndsThatTweenOnly) {
    float a = 0.0f;
    float b = 0.0f;
    int updates = 0;
    Tween bad = tweenOf(a, 1.0f, 1.0f, "a").onUpdate([&] {
        if (++updates == 2) throw std::runtime_error("fade broke");
    });
    tweenOf(b, 1.0f, 1.0f, "b");
    step(0.25f);
    step(0.25f);
    EXPECT_FALSE(bad.isActive());
    ASSERT_EQ(exceptions().size(), 1u);
    EXPECT_NE(exceptions()[0].find("fade broke"), std::string::npos);
    step(1.0f);
    EXPECT_EQ(updates, 2);
    EXPECT_NEAR(a, 0.5f, 1e-6f);
    EXPECT_EQ(b, 1.0f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "a.complete"), 0);
}

TEST_F(TweensTest, TweensMadeInPhaseEightWaitForTheNextFrameButEarlierOnesRunAtOnce) {
    float first = 0.0f;
    float second = 0.0f;
    Tween made;
    tweenOf(first, 1.0f, 0.25f, "first").onComplete([&] { made = tweenOf(second, 1.0f, 1.0f, "second"); });
    step(0.25f);  // `first` was made before this frame: it advances by the whole frame
    EXPECT_EQ(first, 1.0f);
    EXPECT_TRUE(made.isActive());
    EXPECT_EQ(made.elapsed(), 0.0f);
    EXPECT_EQ(std::count(trace.begin(), trace.end(), "second.start"), 0);
    step(0.25f);
    EXPECT_NEAR(second, 0.25f, 1e-6f);
}
