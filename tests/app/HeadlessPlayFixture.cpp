#include "tests/app/HeadlessPlayFixture.h"

#include <unistd.h>

#include <fstream>

#include "app/HeadlessRun.h"
#include "content/ContentRegistry.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/text/WallClock.h"
#include "game/data/save/GameConstants.h"
#include "tests/support/EngineReset.h"

void HeadlessPlayFixture::SetUp() {
    const auto* info = testing::UnitTest::GetInstance()->current_test_info();
    m_folder = std::filesystem::temp_directory_path() /
               ("tidewake_" + std::string(info->name()) + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(m_folder);
}

void HeadlessPlayFixture::TearDown() {
    engine::Preferences::useMemory();
    engine::SceneManager::clearBuildList();
    tidewake::GameConstants::reset();
    testing_support::resetEngine();
    engine::WallClock::reset();
    std::filesystem::remove_all(m_folder);
}

tidewake::AppOptions HeadlessPlayFixture::options(double seconds) const {
    tidewake::AppOptions o;
    o.seconds = seconds;
    o.quiet = true;
    o.seed = 7;
    o.dataFolder = (m_folder / "data").string();
    o.startTime = tidewake::CommandLine::parseIsoTime("2026-05-01T08:00:00");
    return o;
}

int HeadlessPlayFixture::play(const tidewake::AppOptions& options) {
    engine::Preferences::useMemory();
    engine::SceneManager::clearBuildList();
    tidewake::GameConstants::reset();
    testing_support::resetEngine();
    engine::Resources::setRoot(TIDEWAKE_BINARY_DIR "/app/Resources");
    tidewake::content::registerAll();
    if (options.quiet) testing::internal::CaptureStdout();
    const int code = tidewake::HeadlessRun::play(options);
    if (options.quiet) testing::internal::GetCapturedStdout();
    engine::Preferences::useMemory();
    return code;
}

nlohmann::json HeadlessPlayFixture::playForStats(tidewake::AppOptions options) {
    std::filesystem::create_directories(m_folder);
    options.statsFile = (m_folder / "stats.json").string();
    std::filesystem::remove(options.statsFile);
    if (play(options) != 0) return {};
    std::ifstream in(options.statsFile);
    return nlohmann::json::parse(in, nullptr, false);
}
