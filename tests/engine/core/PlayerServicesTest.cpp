// The player's duties towards the device services: committing preferences when the application
// goes to the background or quits, and ending the run on an application quit.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/prefs/Preferences.h"
#include "tests/support/EngineTest.h"

using testing_support::EngineTest;

class PlayerServices : public EngineTest {};

TEST_F(PlayerServices, PauseAndQuitCommitPendingPreferences) {
    auto& store = engine::Preferences::useMemory();
    engine::Preferences::setInt("Prol", 1);
    player().setPaused(false);
    EXPECT_EQ(store.saveCount(), 0);
    player().setPaused(true);
    EXPECT_EQ(store.saveCount(), 1);
    EXPECT_EQ(store.committed().count("Prol"), 1u);

    engine::Preferences::setString("k", "v");
    player().quit();
    EXPECT_EQ(store.saveCount(), 2);
    EXPECT_EQ(store.committed().count("k"), 1u);
}

TEST_F(PlayerServices, ApplicationQuitEndsTheRunAfterTheFrame) {
    frames(1);
    engine::Application::quit();
    player().runFrames(5);
    EXPECT_TRUE(player().hasQuit());
    EXPECT_EQ(engine::Time::frameCount(), 2);
}
