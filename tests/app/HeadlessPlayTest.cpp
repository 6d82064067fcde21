#include <gtest/gtest.h>

#include <fstream>

#include "app/SimulatedClock.h"
#include "tests/app/HeadlessPlayFixture.h"

using tidewake::CommandLine;
using tidewake::SimulatedClock;

// The hash of the state after the session below. It changes whenever the game's content or
// behaviour does; update it then from the failure message (both runs must still agree).
constexpr const char* kSessionHash = "eb458ec681f6349a";

TEST_F(HeadlessPlayFixture, SameSeedStartTimeAndInputGiveTheSameState) {
    tidewake::AppOptions o = options(20.0);
    o.fresh = true;
    const nlohmann::json first = playForStats(o);
    const nlohmann::json second = playForStats(o);
    ASSERT_TRUE(first.is_object());
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(first["frames"], 1200);
    EXPECT_EQ(first["scene"], "Play");
    EXPECT_EQ(first["stateHash"], second["stateHash"]);
    EXPECT_EQ(first["stateHash"], kSessionHash);
    o.seed = 8;
    const nlohmann::json other = playForStats(o);
    ASSERT_TRUE(other.is_object());
    EXPECT_EQ(other["frames"], 1200);
}

TEST_F(HeadlessPlayFixture, TheClockGoesOnFromWhereTheLastRunStopped) {
    tidewake::AppOptions o = options(2.0);
    o.fresh = true;
    o.startTime = CommandLine::parseIsoTime("2099-01-01T10:00:00");
    ASSERT_EQ(play(o), 0);
    const auto stop = SimulatedClock::savedStop(o.dataFolder);
    ASSERT_TRUE(stop);
    EXPECT_EQ(CommandLine::isoText(*stop), "2099-01-01T10:00:02");
    // Without a start time the next run begins there (it lies after the system's now)...
    EXPECT_EQ(CommandLine::isoText(SimulatedClock::defaultStart(o.dataFolder)), "2099-01-01T10:00:02");
    o.startTime.reset();
    o.fresh = false;
    ASSERT_EQ(play(o), 0);
    EXPECT_EQ(CommandLine::isoText(*SimulatedClock::savedStop(o.dataFolder)), "2099-01-01T10:00:04");
    // ...and a stop in the past gives way to now.
    std::ofstream(std::filesystem::path(o.dataFolder) / SimulatedClock::kFileName) << "2001-01-01T00:00:00\n";
    EXPECT_GT(SimulatedClock::defaultStart(o.dataFolder).year(), 2020);
}

TEST_F(HeadlessPlayFixture, AFatalErrorExitsWithAReason) {
    tidewake::AppOptions o = options(1.0);
    o.inputFile = (m_folder / "missing.txt").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(play(o), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("tidewake: cannot read the input script"), std::string::npos) << printed;
}
