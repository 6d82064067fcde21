// A scripted session of physics, routines, random spawns, tweens, skeletal animation and input
// at a fixed frame time must give the very same state every time it runs.
#include <gtest/gtest.h>

#include <cstdint>

#include "tests/support/DeterminismScene.h"
#include "tests/support/LogCapture.h"

namespace {

using testing_support::DeterminismScene;
using testing_support::DeterminismTally;
using testing_support::runDeterminismSession;

// The state after 600 frames of 1/60 s from the default seed. Any commit that changes this
// constant must say in its message which behaviour changed and why the new value is right.
constexpr uint64_t ExpectedSessionHash = 0x89f78190bcd4114aull;

TEST(DeterminismTest, SessionEndsInTheRecordedState) {
    testing_support::LogCapture log;
    DeterminismTally tally;
    const uint64_t hash =
        runDeterminismSession(DeterminismScene::kSessionFrames, testing_support::kDefaultSeed, &tally);
    EXPECT_EQ(hash, ExpectedSessionHash) << std::hex << "0x" << hash;

    // The session exercises what it claims to, and quietly.
    EXPECT_GT(tally.triggerEnters, 0);
    EXPECT_GT(tally.triggerExits, 0);
    EXPECT_GT(tally.collisionEnters, 0);
    EXPECT_GT(tally.collisionExits, 0);
    EXPECT_GT(tally.collisionLayerSum, 0);
    EXPECT_EQ(tally.spawned, 99);  // every 6 frames from frame 7
    EXPECT_EQ(tally.kicks, 12);
    EXPECT_EQ(tally.clicks, 5);
    EXPECT_GT(tally.tweenCycles, 0);
    EXPECT_GT(tally.animationEvents, 0);
    EXPECT_GT(tally.animationCompletions, 0);
    EXPECT_TRUE(log.lines().empty()) << log.lines().front().text;
}

TEST(DeterminismTest, TwoSessionsInOneProcessAgree) {
    testing_support::LogCapture log;
    const uint64_t first = runDeterminismSession();
    const uint64_t second = runDeterminismSession();
    EXPECT_EQ(first, second);
    // A different seed moves the spawns, so the hash does see the random source.
    EXPECT_NE(runDeterminismSession(DeterminismScene::kSessionFrames, testing_support::kDefaultSeed + 1),
              first);
}

}  // namespace
