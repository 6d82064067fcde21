/*
 * Plays the game headless and checks the run from outside: the same seed, start time and input end
 * in the same state hash, logging leaves that hash alone, a refused run exits with 1 and a reason
 * on stderr, and the simulated clock carries on from one run to the next. Each test takes
 * options(), changes some fields, then calls play() for the exit code or playForStats() for the
 * stats JSON. Runs within a test use the same data folder, so the fresh flag and the order of the
 * runs decide what a later run finds there.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/PlayReport.h"
#include "app/SimulatedClock.h"
#include "tests/app/HeadlessPlayFixture.h"

using tidewake::CommandLine;
using tidewake::SimulatedClock;

// The hash of the state after the session below. It changes whenever the game's content or
// behaviour does; update it then from the failure message (both runs must still agree).
constexpr const char* kSessionHash = "eb458ec681f6349a";

// Comparing two runs catches randomness that leaks in from outside the seed; comparing with the
// constant catches a change that both runs share. If only the constant fails, the game changed but
// is still repeatable.
TEST_F(HeadlessPlayFixture, SameSeedStartTimeAndInputGiveTheSameState) {
    tidewake::AppOptions o = options(20.0);
    o.fresh = true;
    const nlohmann::json first = playForStats(o);
    const nlohmann::json second = playForStats(o);
    // A failed run gives empty stats, and operator[] on a const JSON value that is not an object
    // throws, so this has to stop the test first.
    ASSERT_TRUE(first.is_object());
    ASSERT_TRUE(second.is_object());
    // 20 simulated seconds at 60 frames per second.
    EXPECT_EQ(first["frames"], 1200);
    EXPECT_EQ(first["scene"], "Play");
    EXPECT_EQ(first["stateHash"], second["stateHash"]);
    EXPECT_EQ(first["stateHash"], kSessionHash);
    // Another seed must also play to the full length; its hash is not compared with the first.
    o.seed = 8;
    const nlohmann::json other = playForStats(o);
    ASSERT_TRUE(other.is_object());
    EXPECT_EQ(other["frames"], 1200);
}

TEST_F(HeadlessPlayFixture, ANewGameWithoutAStartTimeStartsAtTheFixedClockAndSaysSo) {
    tidewake::AppOptions o = options(20.0);
    o.startTime.reset();
    o.fresh = true;
    const nlohmann::json first = playForStats(o);
    // An empty data folder is a new game as well.
    std::filesystem::remove_all(o.dataFolder);
    // With fresh off, the missing folder alone has to make this a new game.
    o.fresh = false;
    const nlohmann::json second = playForStats(o);
    ASSERT_TRUE(first.is_object());
    ASSERT_TRUE(second.is_object());
    EXPECT_EQ(first["stateHash"], second["stateHash"]);
    EXPECT_EQ(first["seed"], 7);
    EXPECT_EQ(first["startTime"], SimulatedClock::kDefaultStart);
    EXPECT_EQ(second["startTime"], SimulatedClock::kDefaultStart);
    // The start printed replays the run.
    o.fresh = true;
    // Feeds the reported text back through the parser, so the printed form must lose nothing the
    // game depends on: a given start has to end in the same hash as the default one.
    o.startTime = CommandLine::parseIsoTime(first["startTime"].get<std::string>());
    EXPECT_EQ(playForStats(o)["stateHash"], first["stateHash"]);
}

TEST_F(HeadlessPlayFixture, TheLogDoesNotChangeTheGame) {
    tidewake::AppOptions o = options(20.0);
    o.fresh = true;
    const nlohmann::json quiet = playForStats(o);
    o.quiet = false;
    o.verbose = true;
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const nlohmann::json verbose = playForStats(o);
    // Both captures end before the checks, so a failure message reaches the real output.
    testing::internal::GetCapturedStderr();
    testing::internal::GetCapturedStdout();
    ASSERT_TRUE(quiet.is_object());
    EXPECT_EQ(quiet["stateHash"], verbose["stateHash"]);
}

// The first run leaves a real game in the store. The second plays 0 frames on it, so reporting
// zero gold would misstate that game; the stats use null for gold and scene instead.
TEST_F(HeadlessPlayFixture, NoFramesPlayedSaysSoInsteadOfAnEmptyGame) {
    tidewake::AppOptions o = options(5.0);
    o.fresh = true;
    ASSERT_EQ(play(o), 0);
    o.fresh = false;
    o.seconds.reset();
    o.frames = 0;
    o.quiet = false;
    testing::internal::CaptureStdout();
    const nlohmann::json stats = playForStats(o);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("summary: 0 frames, 0.0 s, nothing was played"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("gold 0"), std::string::npos) << printed;
    ASSERT_TRUE(stats.is_object());
    EXPECT_EQ(stats["played"], false);
    EXPECT_TRUE(stats["gold"].is_null());
    EXPECT_TRUE(stats["scene"].is_null());
}

// The length of 600 s would be 36000 frames; the data folder's absence afterwards shows that the
// refusal came before the game touched the disk.
TEST_F(HeadlessPlayFixture, AnUnwritableStatsFileStopsTheRunBeforeItPlays) {
    tidewake::AppOptions o = options(600.0);
    o.fresh = true;
    o.statsFile = (m_folder / "no such folder" / "stats.json").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(play(o), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("tidewake: cannot write the stats file " + o.statsFile), std::string::npos) << printed;
    EXPECT_FALSE(std::filesystem::exists(o.dataFolder)) << "the run started";
    // A writable path that was not there is not left behind by the check.
    o.statsFile = (m_folder / "stats.json").string();
    std::filesystem::create_directories(m_folder);
    EXPECT_EQ(tidewake::PlayReport::checkStatsFile(o.statsFile), "");
    EXPECT_FALSE(std::filesystem::exists(o.statsFile));
}

// Quiet is off in both passes, so verbose is the only difference. The bool doubles as the index:
// traces[0] holds stderr without it, traces[1] with it.
TEST_F(HeadlessPlayFixture, TracesShowOnlyWithVerbose) {
    tidewake::AppOptions o = options(20.0);
    o.fresh = true;
    o.quiet = false;
    std::string traces[2];
    for (bool verbose : {false, true}) {
        o.verbose = verbose;
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        EXPECT_EQ(play(o), 0);
        traces[verbose] = testing::internal::GetCapturedStderr();
        testing::internal::GetCapturedStdout();
    }
    EXPECT_EQ(traces[0].find("[log]"), std::string::npos) << traces[0];
    EXPECT_NE(traces[1].find("[log] "), std::string::npos) << traces[1];
}

// A start in 2099 keeps the saved stop ahead of the system clock. Two runs of 2 s each then move
// it from 10:00:00 to 10:00:02 and on to 10:00:04.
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
    // The saved 2001 is earlier than now, so a year above 2020 can only come from the system
    // clock.
    EXPECT_GT(SimulatedClock::defaultStart(o.dataFolder).year(), 2020);
}

// The script path names a file that is never created; the error must come back as exit code 1 with
// a message, not as an exception that escapes play().
TEST_F(HeadlessPlayFixture, AFatalErrorExitsWithAReason) {
    tidewake::AppOptions o = options(1.0);
    o.inputFile = (m_folder / "missing.txt").string();
    testing::internal::CaptureStderr();
    EXPECT_EQ(play(o), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("tidewake: cannot read the input script"), std::string::npos) << printed;
}
