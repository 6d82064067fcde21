/*
 * Checks how a shared clock object drives the engine's global time scale through pause, resume and
 * keep, and how it caps the unscaled frame time. The tests work on one instance, so each sets the
 * scale it starts from.
 */
#include "framework/time/TimeManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace {

class Clock : public Zelkor::TimeManager<Clock> {};

class TimeManagerTest : public testing_support::EngineTest {};

TEST_F(TimeManagerTest, PauseRemembersTheScaleBeforeTheFirstPause) {
    Clock& c = Clock::instance();
    c.setTimeScale(0.5f);
    c.pause();
    // The second pause must not save the current scale, which is 0 by now, or resume() would
    // restore 0 instead of 0.5.
    c.pause();
    EXPECT_TRUE(c.isPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
    c.resume();
    EXPECT_FALSE(c.isPause());
    EXPECT_EQ(engine::Time::timeScale(), 0.5f);
    c.setTimeScale(2.0f);
    c.resume();  // not paused: untouched
    EXPECT_EQ(engine::Time::timeScale(), 2.0f);
}

TEST_F(TimeManagerTest, KeepAndUnkeepAreIndependentOfPause) {
    Clock& c = Clock::instance();
    c.unkeepTimeScale();  // nothing kept: 0
    EXPECT_EQ(c.timeScale(), 0.0f);
    c.setTimeScale(1.5f);
    c.keepTimeScale();
    // The kept 1.5 survives this change and is what unkeepTimeScale() brings back.
    c.setTimeScale(1.0f);
    c.unkeepTimeScale();
    EXPECT_EQ(c.timeScale(), 1.5f);
}

TEST_F(TimeManagerTest, ClampedUnscaledFrameTime) {
    player().step(0.5f);
    // A frame of 0.5 s is cut to 0.2 s; the 0.01 s frame below passes unchanged.
    EXPECT_FLOAT_EQ(Clock::instance().clampedUnscaledDeltaTime(), 0.2f);
    player().step(0.01f);
    EXPECT_FLOAT_EQ(Clock::instance().clampedUnscaledDeltaTime(), 0.01f);
    EXPECT_FLOAT_EQ(Clock::instance().unscaledDeltaTime(), 0.01f);
}

}  // namespace
