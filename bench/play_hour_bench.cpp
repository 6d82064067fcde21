// An hour of simulated play of the shipped game, headless, with the autoplay, on a store in a
// temporary folder whose player has done the tutorials. Reports the play speed (frames of "Play"
// per second of wall time) and the resident memory after the first simulated minute and at the
// end: flat memory means the growth stays within a few megabytes.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/CommandLine.h"
#include "app/HeadlessRun.h"
#include "content/ContentRegistry.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "game/data/save/GameConstants.h"
#include "game/player/user/User.h"
#include "tests/support/EngineReset.h"

namespace {

constexpr int64_t kFramesPerMinute = 60 * 60;

// Resident set size in MiB (from /proc/self/statm); 0 where it cannot be read.
double residentMiB() {
    long pages = 0, resident = 0;
    FILE* statm = std::fopen("/proc/self/statm", "r");
    if (!statm) return 0.0;
    const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
    std::fclose(statm);
    if (read != 2) return 0.0;
    return static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

int play(const tidewake::AppOptions& options, const tidewake::HeadlessRun::FrameHook& hook = {}) {
    engine::Preferences::useMemory();
    engine::SceneManager::clearBuildList();
    tidewake::GameConstants::reset();
    testing_support::resetEngine();
    engine::Resources::setRoot(TIDEWAKE_BENCH_RESOURCES);
    tidewake::content::registerAll();
    const int code = tidewake::HeadlessRun::play(options, hook);
    engine::Preferences::useMemory();
    return code;
}

void BM_AutoplayHour(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("tidewake_bench_hour_" + std::to_string(::getpid()));
    tidewake::AppOptions options;
    options.quiet = true;
    options.seed = 7;
    options.dataFolder = (folder / "data").string();
    options.startTime = tidewake::CommandLine::parseIsoTime("2026-05-01T08:00:00");
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(folder);
        // A player past the tutorials: a short fresh run, then the tutorial record completed.
        options.fresh = true;
        options.seconds = 5.0;
        if (play(options) != 0 || !engine::Preferences::open(options.dataFolder)) {
            state.SkipWithError("the game did not start");
            return;
        }
        tidewake::User::instance().userTutorial().completeAll();
        engine::Preferences::save();
        engine::Preferences::useMemory();
        options.fresh = false;
        options.seconds = 3600.0;
        state.ResumeTiming();

        int64_t playFrames = 0, lastFrame = 0;
        double rssStart = 0.0, rssEnd = 0.0;
        std::chrono::steady_clock::time_point playStart{};
        const int code = play(options, [&](int64_t frame, engine::ScriptedInput&) {
            if (engine::SceneManager::activeScene().name == "Play") {
                if (playFrames++ == 0) playStart = std::chrono::steady_clock::now();
            }
            if (frame == kFramesPerMinute) rssStart = residentMiB();
            lastFrame = frame;
            return true;
        });
        rssEnd = residentMiB();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - playStart).count();
        if (code != 0 || playFrames == 0) {
            state.SkipWithError("the hour did not play");
            return;
        }
        state.counters["play_frames"] = static_cast<double>(playFrames);
        state.counters["play_frames_per_s"] = wall > 0.0 ? static_cast<double>(playFrames) / wall : 0.0;
        state.counters["simulated_s_per_wall_s"] = wall > 0.0 ? static_cast<double>(lastFrame + 1) / 60.0 / wall : 0.0;
        state.counters["rss_start_mib"] = rssStart;
        state.counters["rss_end_mib"] = rssEnd;
        state.counters["rss_growth_mib"] = rssEnd - rssStart;
    }
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_AutoplayHour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
