/*
 * Covers the way from command-line arguments to a finished headless run. The first tests feed
 * argument lists to CommandLine::parse, which gives options or an error text. The next hands
 * options to HeadlessRun::run and checks the frames it reports. The last two call
 * HeadlessRun::play, once on a one-object scene and once on the real content, and reopen the
 * preferences folder afterwards to see what was stored. The engine's state is shared by the whole
 * process, so these two reset it before and after.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include "app/HeadlessRun.h"
#include "content/ContentRegistry.h"
#include "engine/core/Behaviour.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/save/GameConstants.h"
#include "tests/support/EngineReset.h"
#include "tests/support/EngineTest.h"

#include <unistd.h>
#include <filesystem>

using tidewake::AppOptions;
using tidewake::CommandLine;

TEST(CommandLine, ReadsEachOption) {
    std::string error;
    auto o = CommandLine::parse({"--frame-time", "0.02", "--frames", "30", "--data", "d", "--resources", "r"},
                                error);
    ASSERT_TRUE(o) << error;
    // The text is parsed to a float, hence the comparison with float tolerance.
    EXPECT_FLOAT_EQ(o->frameTime, 0.02f);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->dataFolder, "d");
    EXPECT_EQ(o->resourcesFolder, "r");
    EXPECT_FALSE(o->accept);
    auto h = CommandLine::parse({"--help", "--accept"}, error);
    ASSERT_TRUE(h);
    EXPECT_TRUE(h->help);
    EXPECT_TRUE(h->accept);
}

TEST(CommandLine, ReadsThePlayOptions) {
    std::string error;
    auto o = CommandLine::parse({"--seed", "42", "--fresh", "--quiet", "--no-autoplay", "--stats", "s.json", "--input",
                                 "in.txt", "--start-time", "2026-05-01T08:30:15Z"},
                                error);
    ASSERT_TRUE(o) << error;
    EXPECT_EQ(o->seed, 42u);
    EXPECT_TRUE(o->fresh && o->quiet && !o->autoplay);
    EXPECT_EQ(o->statsFile, "s.json");
    EXPECT_EQ(o->inputFile, "in.txt");
    ASSERT_TRUE(o->startTime);
    // The trailing Z is accepted on input, but isoText prints without it.
    EXPECT_EQ(CommandLine::isoText(*o->startTime), "2026-05-01T08:30:15");
    // No arguments at all is a valid command line; d holds the defaults and is used again for the
    // frame count below.
    auto d = CommandLine::parse({}, error);
    ASSERT_TRUE(d);
    EXPECT_TRUE(d->autoplay);
    EXPECT_FALSE(d->verbose);
    EXPECT_TRUE(CommandLine::parse({"--verbose"}, error)->verbose);
    // A negative number is a value, not an option: refused for its range only.
    EXPECT_FALSE(CommandLine::parse({"--seconds", "-1"}, error));
    // The message must speak of the range, which shows that "-1" was taken as the value of
    // --seconds and not as a missing one.
    EXPECT_NE(error.find("from 0 to"), std::string::npos) << error;
    EXPECT_EQ(tidewake::HeadlessRun::frameCount(*d), 36000);  // 600 s at 1/60
    // A date without a time means midnight. The refused texts below are a day February lacks, an
    // offset other than Z, a word and an hour past 23.
    EXPECT_EQ(CommandLine::isoText(*CommandLine::parseIsoTime("2026-02-03")), "2026-02-03T00:00:00");
    for (const char* bad : {"2026-02-30T00:00:00", "2026-05-01T08:30:15+02:00", "yesterday", "2026-05-01T25:00:00"})
        EXPECT_FALSE(CommandLine::parseIsoTime(bad)) << bad;
}

TEST(CommandLine, RefusesBadArguments) {
    // Covers missing values, values that are no number or out of range, unknown options and pairs
    // that exclude each other. 4294967296 is 2 to the 32nd, one more than a 32-bit seed can hold.
    const std::vector<std::vector<std::string>> cases = {
        {"--frames"},
        {"--frames", "x"},
        {"--frame-time", "0"},
        {"--frame-time", "-1"},
        {"--frame-time", "1e-50"},  // rounds to a float frame time of 0
        {"--seconds", "nan"},
        {"--bogus"},
        {"--frames", "3", "--seconds", "1"},
        {"--seed", "-1"},
        {"--seed", "4294967296"},
        {"--start-time", "noon"},
        {"--stats"},
        {"--seconds", "--fresh"},  // an option where the value belongs
        {"--data", "--seed", "3"},
        {"--quiet", "--verbose"},
    };
    for (const auto& args : cases) {
        std::string error;
        EXPECT_FALSE(CommandLine::parse(args, error)) << testing::PrintToString(args);
        // A refusal must also say why; error is fresh for each case, so no earlier text can pass
        // for it.
        EXPECT_FALSE(error.empty());
    }
}

class HeadlessRunTest : public testing_support::EngineTest {};

TEST_F(HeadlessRunTest, RunsTheFramesOrSecondsAsked) {
    AppOptions o;
    o.frames = 5;
    EXPECT_EQ(tidewake::HeadlessRun::run(player(), o), 5);
    AppOptions s;
    // As a float, 0.1 is slightly more than a tenth, so 1.0 / 0.1f is about 9.99999985. Ten frames
    // are expected, so the count must not simply cut off the fraction, which would give 9.
    s.frameTime = 0.1f;
    s.seconds = 1.0;
    EXPECT_EQ(tidewake::HeadlessRun::run(player(), s), 10);
}

namespace {
// The count is static because the scene builds its own instance, out of the test's reach. It
// outlives the scene, so a test sets it to 0 before playing.
struct Counter : engine::Behaviour {
    static inline int updates = 0;
    void onUpdate() override { ++updates; }
};
}  // namespace

TEST(HeadlessPlay, LoadsTheFirstSceneRunsAndCommitsPreferences) {
    testing_support::resetEngine();
    const auto folder =
        std::filesystem::temp_directory_path() / ("tidewake_play_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::SceneManager::clearBuildList();
    // The build list holds only this scene, so it is the one play() starts with. Its preference is
    // set but not saved here: finding it on disk later shows that play() commits.
    engine::SceneManager::addToBuildList("First", [] {
        engine::World::createObject("root")->addComponent<Counter>();
        engine::Preferences::setInt("Prol", 1);
    });
    AppOptions o;
    o.frames = 4;
    o.dataFolder = folder.string();
    Counter::updates = 0;
    EXPECT_EQ(tidewake::HeadlessRun::play(o), 0);
    EXPECT_EQ(Counter::updates, 3);  // the scene is built at the end of frame 1
    EXPECT_TRUE(std::filesystem::exists(folder / engine::Preferences::kFileName));
    // Leaves the run's store before opening the folder again, so the value below is read from the
    // file and not from what the run still held.
    engine::Preferences::useMemory();
    ASSERT_TRUE(engine::Preferences::open(folder));
    EXPECT_EQ(engine::Preferences::getInt("Prol"), 1);
    engine::Preferences::useMemory();
    engine::SceneManager::clearBuildList();
    testing_support::resetEngine();
    std::filesystem::remove_all(folder);
}

TEST(HeadlessPlay, AcceptTapsTheAgreementAndTheStartReachesPlay) {
    testing_support::resetEngine();
    const auto folder =
        std::filesystem::temp_directory_path() / ("tidewake_accept_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    engine::SceneManager::clearBuildList();
    engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
    tidewake::GameConstants::reset();
    tidewake::content::registerAll();
    AppOptions o;
    // Three seconds are 180 frames at the default 1/60, which must be enough to pass from the
    // agreement to the play scene.
    o.seconds = 3.0;
    o.accept = true;
    o.dataFolder = folder.string();
    // The scene changes are read from the printed log, so quiet stays off. The checks below ask
    // that each scene was named, not in which order.
    testing::internal::CaptureStdout();
    EXPECT_EQ(tidewake::HeadlessRun::play(o), 0);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_NE(printed.find("scene Agreement"), std::string::npos) << printed;
    EXPECT_NE(printed.find("scene Start"), std::string::npos) << printed;
    EXPECT_NE(printed.find("scene Logo"), std::string::npos) << printed;
    EXPECT_NE(printed.find("scene Play"), std::string::npos) << printed;
    engine::Preferences::useMemory();
    ASSERT_TRUE(engine::Preferences::open(folder));
    // Here the game's own scenes set the key, not the test.
    EXPECT_EQ(engine::Preferences::getInt("Prol"), 1);
    engine::Preferences::useMemory();
    // The build list and the engine are global: without this, tests run later in the process would
    // start with this one's scenes and constants.
    engine::SceneManager::clearBuildList();
    tidewake::GameConstants::reset();
    testing_support::resetEngine();
    std::filesystem::remove_all(folder);
}
