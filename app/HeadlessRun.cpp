/*
 * Plays the game without a screen, frame by frame, and turns the outcome into an exit code. The
 * checks that can refuse a run (stats file, store, input script) come first, then the log, seed,
 * clock, report, player and input are set up, and only then is the first scene loaded. Each turn
 * of the loop sets the clock, gathers input, steps the player and lets the report look at the
 * result. An exception ends the loop but not the closing steps: the player still quits and the
 * clock's stop is still written.
 */
#include "app/HeadlessRun.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "app/Autoplay.h"
#include "app/InputScript.h"
#include "app/PlayReport.h"
#include "app/SaveRecovery.h"
#include "app/SimulatedClock.h"
#include "app/StateHash.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/Application.h"
#include "engine/prefs/Preferences.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneServices.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenSpace.h"
#include "game/services/ads/SerProl.h"

namespace tidewake {

namespace {

// The clock's stop is written this often (frames), so a killed run still leaves one.
constexpr int64_t kClockSaveFrames = 3600;

int fatal(const std::string& reason) {
    std::fprintf(stderr, "tidewake: %s\n", reason.c_str());
    return 1;
}

}  // namespace

// Goes from the panel to its button to a screen point and returns false at whichever link is
// missing; the loops then try again before the next frame.
bool HeadlessRun::acceptAgreement(engine::ScriptedInput& input) {
    engine::Ref<SerProl> panel = engine::World::findAnyObjectOfType<SerProl>();
    if (!panel) return false;
    engine::Ref<engine::SceneObject> accept = panel->sceneObject().find("Accept");
    if (!accept) return false;
    const auto* rect = dynamic_cast<const engine::RectTransform*>(&accept->transform());
    if (!rect) return false;
    const std::optional<engine::Vector2> center = engine::ScreenSpace::screenCenter(*rect);
    if (!center) return false;
    input.click(*center);
    return true;
}

int64_t HeadlessRun::frameCount(const AppOptions& options) {
    if (options.frames) return *options.frames;
    // At the defaults, 600 divided by 1/60 as a float is about 35999.998, which rounds up to 36000
    // frames. The 1e-9 keeps a quotient that lands a hair above a whole number from adding a
    // frame, and 0 seconds gives 0 frames.
    const double seconds = options.seconds.value_or(600.0);
    // Frames whose summed time reaches the seconds (a whole frame for a part of one).
    const double count = std::ceil(seconds / options.frameTime - 1e-9);
    // The cap keeps the cast in range: 1e9 seconds over a tiny frame time would not fit int64_t.
    return count > 1e12 ? int64_t{1000000000000} : static_cast<int64_t>(count);
}

int64_t HeadlessRun::run(engine::Player& player, const AppOptions& options) {
    player.setFrameTime(options.frameTime);
    const int64_t frames = frameCount(options);
    std::shared_ptr<engine::ScriptedInput> input = std::dynamic_pointer_cast<engine::ScriptedInput>(engine::Input::source());
    bool accepted = !options.accept;
    int64_t ran = 0;
    while (ran < frames && !player.hasQuit()) {
        // The panel shows from the front scene's first frame; the tap lands in the next two.
        if (!accepted && input && ran > 0) accepted = acceptAgreement(*input);
        player.step(options.frameTime);
        ++ran;
    }
    return ran;
}

int HeadlessRun::play(const AppOptions& options, const FrameHook& beforeFrame) {
    // Found before the run, not after it.
    if (!options.statsFile.empty())
        if (const std::string error = PlayReport::checkStatsFile(options.statsFile); !error.empty()) return fatal(error);
    const std::filesystem::path data =
        options.dataFolder.empty() ? CommandLine::defaultDataFolder() : options.dataFolder;
    engine::Application::setPersistentDataPath(data.string());
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    std::string storeError;
    if (!SaveRecovery::openStore(data, options.fresh, storeError)) return fatal(storeError);
    if (options.fresh) {
        // The emptied store is written out at once, so a failure to write it ends the run before
        // the game starts.
        engine::Preferences::deleteAll();
        if (!engine::Preferences::save()) return fatal("cannot empty the saved game in " + data.string());
    } else if (!SaveRecovery::keepDamagedRecords(data, storeError)) {
        return fatal(storeError);
    }
    std::optional<InputScript> script;
    if (!options.inputFile.empty()) {
        std::string error;
        script = InputScript::load(options.inputFile, error);
        if (!script) return fatal(error);
    }

    // Only verbose shows the engine's and the game's traces; errors and warnings always show.
    engine::Log::Handler previousLog;
    if (!options.verbose)
        previousLog = engine::Log::setHandler([](engine::LogType type, const std::string& line) {
            if (type != engine::LogType::Normal) std::fprintf(stderr, "[%s] %s\n", engine::Log::typeName(type), line.c_str());
        });
    // Puts the old log handler back on every way out of play from here on. With verbose, on is
    // false: no handler was set then, and the empty previousLog must not be installed.
    struct RestoreLog {
        bool on;
        engine::Log::Handler handler;
        ~RestoreLog() {
            if (on) engine::Log::setHandler(std::move(handler));
        }
    } restoreLog{!options.verbose, std::move(previousLog)};

    engine::Random::setSeed(options.seed);
    // Asked after the store is open and before the first scene loads, so the answer is about the
    // last run's save and not this one's.
    const bool newGame = options.fresh || !StateHash::hasSavedGame();
    SimulatedClock clock(options.startTime.value_or(SimulatedClock::defaultStart(data, newGame)), options.frameTime);
    PlayReport report(options.quiet, stdout, options.verbose);
    report.setRun(options.seed, CommandLine::isoText(clock.start()));

    engine::Player player;
    engine::SceneServices::attach(player);
    player.setFrameTime(options.frameTime);
    auto input = std::make_shared<engine::ScriptedInput>();
    engine::Input::setSource(input);
    // The listener holds a reference to report, so it is removed below before report goes out of
    // scope.
    const engine::SceneManager::ListenerId listener =
        engine::SceneManager::addSceneLoadedListener([&report](const engine::SceneInfo& scene) {
            report.sceneLoaded(static_cast<int64_t>(engine::Time::frameCount()), scene.name);
            std::fflush(stdout);
        });
    std::optional<Autoplay> autoplay;
    if (options.autoplay) {
        autoplay.emplace(
            *input, options.seed,
            [&report](const std::string& text) { report.note(static_cast<int64_t>(engine::Time::frameCount()), text); },
            data, options.fresh);
        autoplay->setTapNote([&report](const engine::SceneObject& object, const std::string& label) {
            report.tap(static_cast<int64_t>(engine::Time::frameCount()), object, label);
        });
    }

    const int64_t frames = frameCount(options);
    int64_t ran = 0;
    int result = 0;
    try {
        engine::SceneManager::loadScene(0);
        // Counts as done from the start when the autoplay runs, as that accepts the panel by
        // itself.
        bool accepted = !options.accept || options.autoplay;
        while (ran < frames && !player.hasQuit()) {
            // The clock is given the number of frames already run, so it is set to 0 before the
            // first step.
            clock.setFrames(ran);
            if (script) script->apply(ran, *input);
            if (autoplay) autoplay->beforeFrame(ran);
            if (!accepted && ran > 0) accepted = acceptAgreement(*input);
            // A break here comes before the step, so ran counts only frames that were played.
            if (beforeFrame && !beforeFrame(ran, *input)) break;
            player.step(options.frameTime);
            ++ran;
            // ran has gone up by now: what the script and the hook call frame 0 is reported as
            // frame 1, at one frame time.
            report.observe(ran, static_cast<double>(ran) * options.frameTime);
            if (ran % kClockSaveFrames == 0) clock.save(data);
        }
        // Counts the last frame too: the loop set the clock before that step, so without this the
        // saved stop would lie one frame early.
        clock.setFrames(ran);
        report.totals().stateHash = StateHash::text(StateHash::compute());
    } catch (const std::exception& e) {
        result = fatal(std::string("stopped at frame ") + std::to_string(ran) + ": " + e.what());
    }
    engine::SceneManager::removeSceneLoadedListener(listener);
    player.quit();
    if (!clock.save(data)) engine::Log::warning("tidewake: cannot write the clock's stop in " + data.string());
    // After an exception the run ends here, with neither a summary nor a stats file written.
    if (result != 0) return result;
    report.printSummary();
    if (!options.statsFile.empty()) {
        std::ofstream out(options.statsFile, std::ios::trunc);
        out << report.json() << '\n';
        if (!out.flush()) return fatal("cannot write the stats file " + options.statsFile);
    }
    return 0;
}

}  // namespace tidewake
