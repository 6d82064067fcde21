/*
 * Steps the player by chosen frame lengths and checks that the time manager reports the real
 * length times its own scale. It reads zero before initialisation and while the player is paused.
 */
#include "game/services/time/TimeManager.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/support/EngineTest.h"

namespace tidewake {
namespace {

class TimeManagerTest : public testing_support::EngineTest {};

TEST_F(TimeManagerTest, MeasuresRealFrameTimeAndReadsZeroInTheBackground) {
    TimeManager& time = *TimeManager::instance();
    frames(1);
    EXPECT_EQ(time.updateDelta(), 0.0f);  // not initialised yet
    time.initailize();
    player().step(0.05f);
    EXPECT_NEAR(time.updateDelta(), 0.05f, 1e-5f);
    time.setTimeScale(2.0f);
    EXPECT_NEAR(time.updateDelta(), 0.1f, 1e-5f);
    EXPECT_NEAR(time.fixedDelta(), 2.0f * engine::Time::fixedDeltaTime(), 1e-6f);
    player().setPaused(true);
    EXPECT_EQ(time.timeScale(), 0.0f);
    EXPECT_EQ(time.updateDelta(), 0.0f);
    player().step(0.1f);
    player().setPaused(false);
    // The scale of 2 was only hidden by the pause, not lost.
    EXPECT_EQ(time.timeScale(), 2.0f);
    player().step(0.02f);
    // 0.02 s x 2 = 0.04. Had the 0.1 s step during the pause been counted, this would read 0.24.
    EXPECT_NEAR(time.updateDelta(), 0.04f, 1e-4f);  // the pause is not one long frame
}

}  // namespace
}  // namespace tidewake
