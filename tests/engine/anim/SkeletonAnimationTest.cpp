/*
 * Checks how a SkeletonAnimation plays, loops and queues timed animations on a track, and in which
 * order it reports what happens. The fixture's listeners write starts, ends, events and
 * completions as short strings into one trace; a test moves time on, takes the trace and compares
 * it whole, so a wrong order, a wrong time or a repeated call all fail. Time moves either by
 * advance(), which gives the skeleton an exact step, or by frames(), which runs the engine at 60
 * frames a second with its time scale.
 */
#include "engine/anim/SkeletonAnimation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "tests/support/EngineTest.h"

using engine::Ref;
using engine::SkeletonAnimation;
using engine::SkeletonData;
using engine::SkeletonEvent;
using engine::TrackEntry;
using Trace = std::vector<std::string>;

namespace {

// An angler: "idle" 1 s, "casting" 0.5 s with its event at 0.3, "hook" 0.4 s, "reeling" 0.6 s
// with events at 0 and 0.3.
std::shared_ptr<SkeletonData> anglerData() {
    auto d = std::make_shared<SkeletonData>("angler");
    d->addAnimation("idle", 1.0f);
    d->addAnimation("casting", 0.5f, {SkeletonEvent{"casting", 0.3f}});
    d->addAnimation("hook", 0.4f);
    // The events are listed out of time order on purpose of the check: "grip" at 0 has to fire
    // ahead of "stroke" at 0.3 all the same.
    d->addAnimation("reeling", 0.6f, {SkeletonEvent{"stroke", 0.3f}, SkeletonEvent{"grip", 0.0f}});
    return d;
}

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        anim = makeObject("angler")->addComponent<SkeletonAnimation>();
        anim->setSkeletonData(anglerData());
        // These recorders are added before any listener of a test. When a test's listener switches
        // the animation, the event is therefore already in the trace ahead of the "end" and
        // "start" it causes.
        anim->addEventListener([this](TrackEntry& e, const SkeletonEvent& ev) {
            trace.push_back("event:" + ev.name + "@" + rounded(e.trackTime()));
        });
        anim->addCompleteListener([this](TrackEntry& e) {
            trace.push_back("complete:" + e.animationName() + "@" + rounded(e.trackTime()));
        });
        anim->addStartListener([this](TrackEntry& e) { trace.push_back("start:" + e.animationName()); });
        anim->addEndListener([this](TrackEntry& e) { trace.push_back("end:" + e.animationName()); });
    }
    // Time in whole hundredths of a second, so 0.3 becomes "30" and small float errors do not
    // break the comparison.
    static std::string rounded(double t) { return std::to_string(static_cast<int>(std::lround(t * 100.0))); }
    // Returns the trace and empties it; a call with the result unused just drops what the setup
    // has recorded.
    Trace take() {
        Trace t = trace;
        trace.clear();
        return t;
    }
    Ref<SkeletonAnimation> anim;
};

}  // namespace

TEST_F(SkeletonAnimationTest, AQueuedAnimationStartsWhenTheCurrentOneEnds) {
    ASSERT_TRUE(anim->setAnimation("hook", false));
    ASSERT_TRUE(anim->addAnimation("idle", true, 0.0f));
    EXPECT_EQ(take(), (Trace{"start:hook"}));
    anim->advance(0.3f);
    EXPECT_EQ(anim->currentAnimationName(), "hook");
    anim->advance(0.25f);  // 0.05 past the end carries into "idle"
    EXPECT_EQ(take(), (Trace{"complete:hook@40", "end:hook", "start:idle"}));
    EXPECT_EQ(anim->currentAnimationName(), "idle");
    // 0.3 + 0.25 - 0.4 = 0.15: the part of the step beyond the end of "hook" is played on "idle",
    // not lost.
    EXPECT_NEAR(anim->current()->trackTime(), 0.15, 1e-6);
    EXPECT_EQ(anim->queuedCount(), 0u);
}

TEST_F(SkeletonAnimationTest, ADelayedQueueWaitsAfterTheEndWhileTheOneShotHoldsItsLastPose) {
    auto hook = anim->setAnimation("hook", false);
    anim->addAnimation("casting", false, 0.2f);
    // Past the end of "hook" at 0.4 but short of 0.6, when "casting" is due, so "hook" is complete
    // and yet still current.
    anim->advance(0.5f);
    EXPECT_EQ(anim->currentAnimationName(), "hook");
    EXPECT_TRUE(hook->isComplete());
    EXPECT_DOUBLE_EQ(hook->animationTime(), hook->duration());
    anim->advance(0.15f);  // 0.65 > 0.4 + 0.2
    EXPECT_EQ(anim->currentAnimationName(), "casting");
    // 0.65 - 0.6 = 0.05, counted from when the delay ran out and not from the end of "hook".
    EXPECT_NEAR(anim->current()->trackTime(), 0.05, 1e-6);

    // Queued behind a loop: at the end of the loop in progress, plus the delay.
    anim->setAnimation("idle", true);
    // 0.3 into the second round of a 1 s loop, which ends at 2.0; with the delay, "hook" is due at
    // 2.1.
    anim->advance(1.3f);
    anim->addAnimation("hook", false, 0.1f);
    anim->advance(0.75f);  // 2.05 < 2.1
    EXPECT_EQ(anim->currentAnimationName(), "idle");
    anim->advance(0.1f);
    EXPECT_EQ(anim->currentAnimationName(), "hook");
    // 1.3 + 0.75 + 0.1 = 2.15, which is 0.05 past the due time.
    EXPECT_NEAR(anim->current()->trackTime(), 0.05, 1e-6);

    // On an empty track addAnimation starts at once and waits its delay.
    anim->clearTrack();
    take();
    anim->addAnimation("hook", false, 0.25f);
    anim->advance(0.2f);
    // Exactly 0, as 0.2 does not use up the delay of 0.25. The next step brings 0.4 in all, which
    // leaves 0.15 to play.
    EXPECT_EQ(anim->current()->trackTime(), 0.0);
    anim->advance(0.2f);
    EXPECT_NEAR(anim->current()->trackTime(), 0.15, 1e-6);
    EXPECT_EQ(take(), (Trace{"start:hook"}));
}

TEST_F(SkeletonAnimationTest, EventsFireAtTheirTimesAndALoopCompletesAtEveryEnd) {
    anim->setAnimation("reeling", true);
    take();
    frames(1);  // started in phase 2, advanced in phase 7 of the same frame
    EXPECT_EQ(take(), (Trace{"event:grip@0"}));
    frames(74);  // 1.25 s in all
    // Track time keeps counting across rounds, so the second "stroke" is at 0.6 + 0.3 = 0.9. At a
    // loop's end the completion comes before the new round's event at 0. The third "stroke", at
    // 1.5, lies beyond the 1.25 s played.
    EXPECT_EQ(take(), (Trace{"event:stroke@30", "complete:reeling@60", "event:grip@60", "event:stroke@90",
                             "complete:reeling@120", "event:grip@120"}));
    EXPECT_EQ(anim->current()->completionCount(), 2);

    // A one-shot fires its event once, completes once and then holds.
    anim->setAnimation("casting", false);
    take();
    frames(120);
    EXPECT_EQ(take(), (Trace{"event:casting@30", "complete:casting@50"}));
    EXPECT_DOUBLE_EQ(anim->current()->animationTime(), 0.5);
}

TEST_F(SkeletonAnimationTest, TimeFollowsTheScaledFrameTimeAndTheSkeletonsOwnScale) {
    anim->setAnimation("idle", true);
    frames(1);  // started
    const double t0 = anim->current()->trackTime();
    engine::Time::setTimeScale(0.5f);
    anim->setTimeScale(2.0f);
    frames(6);
    // Both scales multiply: 6 frames of 1/60 s, times 0.5, times 2, give 0.1 s.
    EXPECT_NEAR(anim->current()->trackTime() - t0, 6.0 / 60.0, 1e-6);
    engine::Time::setTimeScale(0.0f);
    frames(3);
    EXPECT_NEAR(anim->current()->trackTime() - t0, 6.0 / 60.0, 1e-6);
    // The engine's scale goes back to 1 first, so that the standstill below is due to the inactive
    // object alone.
    engine::Time::setTimeScale(1.0f);
    anim->sceneObject().setActive(false);  // an inactive skeleton does not advance
    frames(3);
    EXPECT_NEAR(anim->current()->trackTime() - t0, 6.0 / 60.0, 1e-6);
    anim->setTimeScale(-1.0f);
    // A negative scale is refused and the one set before stays.
    EXPECT_EQ(anim->timeScale(), 2.0f);
}

TEST_F(SkeletonAnimationTest, AnUnknownNameLogsAndChangesNothing) {
    anim->setAnimation("idle", true);
    anim->addAnimation("hook", false, 0.0f);
    take();
    EXPECT_EQ(anim->setAnimation("swim", true), nullptr);
    EXPECT_EQ(anim->addAnimation("swim", true, 0.0f), nullptr);
    // One error for each refused call. The current animation and the queue behind it must both
    // survive, with no listener called.
    EXPECT_EQ(errors().size(), 2u);
    EXPECT_EQ(anim->currentAnimationName(), "idle");
    EXPECT_EQ(anim->queuedCount(), 1u);
    EXPECT_TRUE(take().empty());

    auto bare = makeObject("bare")->addComponent<SkeletonAnimation>();
    EXPECT_EQ(bare->setAnimation("idle", true), nullptr);  // no data
    EXPECT_EQ(bare->currentAnimationName(), "");
}

TEST_F(SkeletonAnimationTest, AListenerThatChangesTheAnimationStopsTheOldOne) {
    // Like the angler's cast: the "casting" event switches to another animation at once.
    anim->addEventListener([this](TrackEntry&, const SkeletonEvent& ev) {
        if (ev.name == "casting") anim->setAnimation("reeling", true);
    });
    anim->setAnimation("casting", false);
    take();
    anim->advance(1.0f);  // "casting" would complete at 0.5; it is gone by then
    // The step would reach 1.0, but the switch at 0.3 ends it: the remaining 0.7 is not played on
    // "reeling", or its "grip" at 0 would already be in this trace.
    EXPECT_EQ(take(), (Trace{"event:casting@30", "end:casting", "start:reeling"}));
    anim->advance(0.01f);
    EXPECT_EQ(take(), (Trace{"event:grip@0"}));

    // A listener throwing is logged; one destroying the skeleton ends the advance safely.
    anim->addCompleteListener([](TrackEntry&) { throw std::runtime_error("listener failed"); });
    anim->addCompleteListener(
        [this](TrackEntry&) { engine::World::destroyImmediate(Ref<engine::Component>(anim)); });
    // Long enough for three ends of the 0.6 s loop, but the skeleton is destroyed at the first.
    // Hence one exception and not three, and the listener after the throwing one still runs.
    anim->advance(2.0f);
    EXPECT_FALSE(anim);
    EXPECT_EQ(exceptions().size(), 1u);
}

TEST_F(SkeletonAnimationTest, CompletionListenerReplaysTheCurrentAnimation) {
    // A flock that plays its animation again once each time it completes.
    anim->addCompleteListener([this](TrackEntry& e) { anim->setAnimation(e.animationName(), false); });
    anim->setAnimation("hook", false);
    take();
    // Longer than one round of 0.4 s but shorter than two, so each step gives one completion even
    // though the listener restarts the animation in the middle of it.
    anim->advance(0.5f);
    anim->advance(0.5f);
    EXPECT_EQ(take(), (Trace{"complete:hook@40", "end:hook", "start:hook", "complete:hook@40", "end:hook",
                             "start:hook"}));
}
