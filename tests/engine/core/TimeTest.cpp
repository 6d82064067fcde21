/*
 * Steps the player with chosen frame times and reads the clock afterwards. Scaled time passes
 * through the time scale and a cap of one third of a second, and it also feeds the fixed steps;
 * unscaled time takes the frame time as it is. The table test resets the engine for each case so
 * that no accumulated time carries over.
 */
#include "engine/core/Time.h"

#include <gtest/gtest.h>

#include "tests/support/EngineReset.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Probe.h"

using engine::Time;

namespace {
class TimeTest : public testing_support::EngineTest {};
}  // namespace

TEST_F(TimeTest, DeltaTimeIsScaledAndCappedUnscaledIsNot) {
    player().step(1.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 1.0f);
    Time::setTimeScale(0.5f);
    player().step(0.1f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    // The first frame adds its capped 1/3 s and the second 0.1 * 0.5 = 0.05 s, whereas the
    // unscaled clock takes the full 1.0 + 0.1.
    EXPECT_NEAR(Time::time(), 1.0 / 3.0 + 0.05, 1e-6);
    EXPECT_NEAR(Time::unscaledTime(), 1.1, 1e-6);
    EXPECT_NEAR(Time::realtimeSinceStartup(), 1.1, 1e-6);
    EXPECT_EQ(Time::frameCount(), 2);
    Time::setTimeScale(-1.0f);
    // A negative scale is refused with a logged error, and the earlier 0.5 stays in force.
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    EXPECT_TRUE(log().contains(engine::LogType::Error, "Time scale"));
}

TEST_F(TimeTest, FixedStepsComeFromTheScaledAccumulator) {
    struct Case {
        float frameTime;
        float timeScale;
        int frames;
        int expectedSteps;
    };
    // The cap comes after scaling: 0.25 s at scale 4 is 1 s, cut to 1/3 s, which holds 16 whole
    // steps of 0.02 s (0.32).
    const Case cases[] = {
        {1.0f / 60.0f, 1.0f, 60, 50},  // one second
        {1.0f / 60.0f, 0.0f, 60, 0},   // none while paused
        {1.0f / 60.0f, 0.5f, 60, 25}, {0.02f, 1.0f, 10, 10},
        {1.0f, 1.0f, 1, 16},   // capped at maximumDeltaTime
        {0.25f, 4.0f, 1, 16},  // scaled time over the cap is dropped too
    };
    for (const Case& c : cases) {
        testing_support::resetEngine();
        Time::setTimeScale(c.timeScale);
        auto probe = makeObject("o")->addComponent<testing_support::Probe>(trace, "p");
        float fixedDelta = 0.0f;
        // Inside a fixed hook deltaTime reads as the fixed step, so it has to be captured there
        // and not after the frame.
        probe->on("fixed", [&](testing_support::Probe&) { fixedDelta = Time::deltaTime(); });
        for (int i = 0; i < c.frames; ++i) player().step(c.frameTime);
        EXPECT_EQ(probe->count("fixed"), c.expectedSteps) << c.frameTime << " x" << c.timeScale;
        if (c.expectedSteps > 0) {
            EXPECT_FLOAT_EQ(fixedDelta, 0.02f);
        }
    }
}

TEST_F(TimeTest, ATinyFixedStepIsBoundedNotOverflowed) {
    // 1e-6 / 1e-30 asks for about 1e24 steps, more than a 64-bit count can hold, so the call must
    // limit them and still advance fixed time.
    Time::setFixedDeltaTime(1e-30f);
    player().step(1e-6f);
    EXPECT_GT(Time::fixedTime(), 0.0);
}

TEST_F(TimeTest, SmoothDeltaTimeFollowsTheFrameTime) {
    player().step(0.1f);
    // The first frame sets the smoothed value outright; later frames draw it towards the new frame
    // time.
    EXPECT_FLOAT_EQ(Time::smoothDeltaTime(), 0.1f);
    for (int i = 0; i < 60; ++i) player().step(0.02f);
    EXPECT_NEAR(Time::smoothDeltaTime(), 0.02f, 1e-4f);
}

TEST_F(TimeTest, ScaledTimeIsCappedAndTheFixedClockKeepsUpWithIt) {
    // Long frames at a high time scale: the scaled frame time is capped, and fixed time stays
    // within one step of scaled time.
    Time::setTimeScale(2.0f);
    for (int i = 0; i < 30; ++i) {
        player().step(1.0f);
        EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 3.0f);
        const double lag = Time::time() - Time::fixedTime();
        EXPECT_GE(lag, -1e-6) << "frame " << i;
        EXPECT_LT(lag, 0.02) << "frame " << i;
    }
}
