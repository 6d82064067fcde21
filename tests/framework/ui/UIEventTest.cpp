/*
 * Plays scale and alpha events on a single window object with hand-fed time. A test gives an event
 * its argument list, runs it with a counting callback, then advances it in small steps and reads
 * the scale or alpha between them. The order matters: run() puts the starting value in place, and
 * the later updates move it to the end and fire the callback once. Bad arguments are checked
 * through the log and the callback count.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/UIAlphaEvent.h"
#include "framework/ui/UIScaleEvent.h"
#include "tests/support/EngineTest.h"

namespace {

using engine::LogType;
using engine::Ref;
using engine::Vector3;
using Zelkor::Args;

class UIEventTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        object = makeObject("window");
    }
    // One frame of dt unscaled seconds, then the owner's update of the event.
    void step(Zelkor::UIEvent& e, float dt) {
        // The clock has to move first, so that update() finds dt as the length of the current
        // frame.
        player().step(dt);
        e.update();
    }
    float scale() const { return object->transform().localScale().x; }
    Ref<engine::SceneObject> object;
    int callbacks = 0;
};

TEST_F(UIEventTest, OpenScaleEventPopsFromNothingThroughTheFactorToTheScale) {
    Zelkor::UIOpenScaleEvent e;
    // The first two numbers are the lengths of the two phases in seconds, the third is the peak.
    // At 0.05 s the scale is half of 1.1, or 0.55; at 0.15 s it is halfway from 1.1 back to 1, or
    // 1.05. The fifth step lies past the end and must change nothing.
    e.initialize(Args{0.1f, 0.1f, 1.1f});
    e.run(object, [&] { ++callbacks; });
    EXPECT_EQ(scale(), 0.0f);
    std::vector<float> seen;
    for (int i = 0; i < 5; ++i) {
        step(e, 0.05f);
        seen.push_back(scale());
    }
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_NEAR(seen[0], 0.55f, 1e-5f);
    EXPECT_FLOAT_EQ(seen[1], 1.1f);
    EXPECT_NEAR(seen[2], 1.05f, 1e-5f);
    EXPECT_FLOAT_EQ(seen[3], 1.0f);
    EXPECT_FLOAT_EQ(seen[4], 1.0f);
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(e.isRun());
}

TEST_F(UIEventTest, CloseScaleEventEndsAtNothingAndPlaysWhileTimeIsStopped) {
    engine::Time::setTimeScale(0.0f);
    Zelkor::UICloseScaleEvent e;
    e.initialize(Args{0.1, 0.1, 1.2});  // doubles read as floats
    e.run(object, [&] { ++callbacks; });
    EXPECT_EQ(scale(), 1.0f);
    // Six steps make 0.3 s against 0.2 s of animation, so the spare ones would show a second
    // callback.
    for (int i = 0; i < 6; ++i) step(e, 0.05f);
    EXPECT_EQ(object->transform().localScale(), Vector3::zero());
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UIEventTest, ScaleEventWithoutObjectOrWithShortArgumentsIsLoggedNotDereferenced) {
    Zelkor::UIScaleEvent e;
    e.initialize(Args{0.1f});
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: invalid alpha event args length 1"));
    // The callback stays uncalled here, unlike in an alpha event that lacks its group.
    e.run(nullptr, [&] { ++callbacks; });
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: eventObject is null"));
    step(e, 0.1f);
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(exceptions().empty());
}

TEST_F(UIEventTest, AlphaEventReachesTheEndAlphaWhenTheTimeIsReached) {
    Ref<engine::CanvasGroup> group = object->addComponent<engine::CanvasGroup>();
    Zelkor::UIAlphaEvent e;
    e.initialize(Args{group, 0.0f, 1.0f, 0.3f});
    e.run(object, [&] { ++callbacks; });
    EXPECT_EQ(group->alpha(), 0.0f);
    // Elapsed time over 0.3 gives the alpha: 0.125 s is about 0.417, 0.25 s about 0.833, and the
    // last 0.05 s reaches the end.
    step(e, 0.125f);
    EXPECT_NEAR(group->alpha(), 0.125f / 0.3f, 1e-5f);
    step(e, 0.125f);
    EXPECT_LT(group->alpha(), 1.0f);
    EXPECT_EQ(callbacks, 0);
    step(e, 0.05f);
    EXPECT_EQ(group->alpha(), 1.0f);
    EXPECT_EQ(callbacks, 1);
    step(e, 0.05f);
    EXPECT_EQ(callbacks, 1);
}

TEST_F(UIEventTest, AlphaEventWithoutGroupRunsItsCallbackAtOnce) {
    Zelkor::UIAlphaEvent e;
    e.initialize(Args{Ref<engine::CanvasGroup>(), 0.0f, 1.0f, 0.0f});
    EXPECT_TRUE(log().contains(LogType::Warning, "CanvasGroup is null"));
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: invalid event time 0"));
    // With nothing to fade, run() finishes by itself, so a caller that waits for the callback is
    // not left hanging.
    e.run(object, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 1);
    EXPECT_FALSE(e.isRun());

    Zelkor::UIAlphaEvent shortArgs;
    shortArgs.initialize(Args{});
    EXPECT_TRUE(log().contains(LogType::Error, "Assertion failed: invalid alpha event args length 0"));
    shortArgs.run(object, [&] { ++callbacks; });
    EXPECT_EQ(callbacks, 2);
}

}  // namespace
