/*
 * Checks how an animator plays clips and fires their timed events. The fixture builds an animator
 * with two clips and binds event names to functions that write the name and frame number into the
 * shared trace. The tests fix the frame length, run a number of frames and compare the trace, so
 * an event in the wrong frame, missing or repeated shows up. Frame numbers go on counting across
 * calls within a test.
 */
#include "engine/ui/Animator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::AnimationClip;
using engine::Animator;
using engine::Ref;

class AnimatorTest : public testing_support::EngineTest {
protected:
    // An animator with a 0.5 s title clip (events at 0, 0.25 and its end) and a looping 0.2 s
    // idle clip with an event at 0.1; every event writes "name@frame" into the trace.
    Ref<Animator> make(Ref<engine::SceneObject> object) {
        Ref<Animator> a = object->addComponent<Animator>();
        // This clip is the default and starts without a call to play(), while "idle" has to be
        // asked for by name.
        a->addClip(AnimationClip{
            "title", 0.5f, false, {{0.0f, "onShow"}, {0.25f, "onMiddle"}, {0.5f, "onEnd"}}, {}});
        a->addClip(AnimationClip{"idle", 0.2f, true, {{0.1f, "onBeat"}}, {}});
        // The lambda copies the pointer `fn`, which stays valid after the loop because it points
        // to a string literal.
        for (const char* fn : {"onShow", "onMiddle", "onEnd", "onBeat"})
            a->bindEvent(fn, [this, fn] {
                trace.push_back(std::string(fn) + "@" + std::to_string(engine::Time::frameCount()));
            });
        return a;
    }
};

TEST_F(AnimatorTest, DefaultClipEventsFireInTheFramesTheirTimesArePassed) {
    player().setFrameTime(0.1f);
    Ref<Animator> a = make(makeObject("title"));
    // The sixth frame runs past the end and must not fire the last event again.
    frames(6);
    // Frame n advances to n x 0.1 s: the start fires in frame 1, 0.25 in frame 3, the end in 5.
    EXPECT_EQ(trace, (std::vector<std::string>{"onShow@1", "onMiddle@3", "onEnd@5"}));
    EXPECT_TRUE(a->hasFinished());
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FLOAT_EQ(a->normalizedTime(), 1.0f);
}

TEST_F(AnimatorTest, LoopingClipWrapsAndFiresEachLap) {
    player().setFrameTime(0.15f);
    Ref<Animator> a = make(makeObject("idle"));
    // Called before the first frame, so the title clip is replaced before its event at time 0 can
    // fire.
    a->play("idle");
    frames(4);  // 0.15, 0.30, 0.45, 0.60: beats at 0.1, 0.3, 0.5
    // Frame 2 reaches 0.30, the beat of the second lap (0.2 + 0.1). Frame 3 stops at 0.45, short
    // of the third beat at 0.5, which frame 4 passes.
    EXPECT_EQ(trace, (std::vector<std::string>{"onBeat@1", "onBeat@2", "onBeat@4"}));
    EXPECT_TRUE(a->isPlaying());
    // Laps are counted and not wrapped away: 0.60 s over a 0.2 s clip is 3.
    EXPECT_NEAR(a->normalizedTime(), 3.0f, 1e-4);
}

TEST_F(AnimatorTest, ReEnablingRestartsTheDefaultClip) {
    player().setFrameTime(0.1f);
    Ref<engine::SceneObject> o = makeObject("title");
    Ref<Animator> a = make(o);
    frames(6);
    trace.clear();
    // Switching off and on rewinds the finished clip, so its event at time 0 fires again in the
    // next frame, the seventh of the test.
    o->setActive(false);
    o->setActive(true);
    EXPECT_EQ(a->currentClipName(), "title");
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"onShow@7"}));
}

TEST_F(AnimatorTest, UnscaledModeRunsAtTimeScaleZero) {
    player().setFrameTime(0.1f);
    engine::Time::setTimeScale(0.0f);
    Ref<Animator> scaled = make(makeObject("scaled"));
    frames(6);
    // The event at time 0 fires although scaled time stands still, and it fires once, not in all
    // six frames.
    EXPECT_EQ(trace, (std::vector<std::string>{"onShow@1"}));
    trace.clear();
    Ref<Animator> unscaled = make(makeObject("unscaled"));
    // Set before its first frame, so the animator counts real frame time from the start. It
    // reaches 0.1 in frame 7, 0.3 in frame 9 and 0.5 in frame 11.
    unscaled->setUpdateMode(Animator::UpdateMode::UnscaledTime);
    frames(5);
    EXPECT_EQ(trace, (std::vector<std::string>{"onShow@7", "onMiddle@9", "onEnd@11"}));
    // The first animator also ran through these frames without adding to the trace, and it is
    // still at its start.
    EXPECT_FALSE(scaled->hasFinished());
}

TEST_F(AnimatorTest, AnEventThatSwitchesTheObjectOffStopsTheRest) {
    player().setFrameTime(1.0f);  // one step passes every event of the title clip
    Ref<engine::SceneObject> o = makeObject("title");
    Ref<Animator> a = make(o);
    // Binding a name again adds a receiver and keeps the earlier one, which is why the trace still
    // shows onShow.
    a->bindEvent("onShow", [o] { o->setActive(false); });
    frames(1);
    EXPECT_EQ(trace, (std::vector<std::string>{"onShow@1"}));
}

TEST_F(AnimatorTest, ClipsAddedByAnEventLeaveThePlayingClipWhole) {
    player().setFrameTime(0.1f);
    Ref<Animator> a = make(makeObject("title"));
    // Enough clips to move any list that held them side by side, while the title clip plays.
    a->bindEvent("onMiddle", [a] {
        for (int i = 0; i < 64; ++i) a->addClip(AnimationClip{"extra" + std::to_string(i), 1.0f, false, {{0.5f, "x"}}, {}});
    });
    frames(6);
    // The end event lies after the additions, so it proves that the playing clip's events are
    // still intact.
    EXPECT_EQ(trace, (std::vector<std::string>{"onShow@1", "onMiddle@3", "onEnd@5"}));
    EXPECT_EQ(a->currentClipName(), "title");
    // The 64 added clips join the two from the fixture.
    EXPECT_EQ(a->clips().size(), 66u);
}

TEST_F(AnimatorTest, UnknownClipsAndReceiversAreReported) {
    Ref<engine::SceneObject> o = makeObject("title");
    Ref<Animator> a = o->addComponent<Animator>();
    // No receiver is bound for this event, so firing it has to produce the error checked below.
    a->addClip(AnimationClip{"title", 0.1f, false, {{0.05f, "missing"}}, {}});
    // An unknown name leaves the current clip in place, so the title clip can still run to its
    // end.
    a->play("nope");
    EXPECT_TRUE(log().contains(engine::LogType::Warning, "'nope' could not be found"));
    EXPECT_EQ(a->currentClipName(), "title");
    frames(10);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "AnimationEvent 'missing'"));
    // The missing receiver is logged but does not stop playback.
    EXPECT_TRUE(a->hasFinished());
    EXPECT_EQ(a->findClip("title")->length, 0.1f);
    // An unknown name gives a null pointer, so callers have to check the result before using it.
    EXPECT_EQ(a->findClip("other"), nullptr);
}

}  // namespace
