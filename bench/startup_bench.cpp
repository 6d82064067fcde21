// The game's start as the app runs it, from the front scene to play state Idle (a player who
// accepted the agreement and saw the cartoon: front scene, "Start", "Logo" with the managers,
// tables and state, the scene overlay, "Play", the 7.5 s intro), headless at 1/60 s frames;
// beside it the bare decipher and parse of the 24 shipped design tables that "Logo" does.

#include <benchmark/benchmark.h>

#include "content/ContentRegistry.h"
#include "engine/core/Player.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneServices.h"
#include "framework/singleton/SingletonRegistry.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/DebugSettings.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/scenes/play/PlayScene.h"
#include "tests/support/EngineReset.h"

namespace {

constexpr const char* kResources = TIDEWAKE_BINARY_DIR "/app/Resources";

void freshProcess() {
    testing_support::resetEngine();
    engine::Resources::setRoot(kResources);
    tidewake::GameConstants::reset();
    tidewake::GameSettings::reset();
    tidewake::DebugSettings::reset();
}

bool inIdle() {
    engine::Ref<tidewake::GameSceneManager> scenes = tidewake::GameSceneManager::instance();
    engine::Ref<tidewake::PlayScene> play;
    return scenes && scenes->tryGetCurrentScene("Play", play) &&
           play->getCurStateCase() == tidewake::PlayStateMachine::eCase::Idle;
}

void BM_StartToIdle(benchmark::State& state) {
    int64_t frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        freshProcess();
        // A returning player: the agreement accepted and the cartoon seen at an earlier run.
        engine::Preferences::setInt("Prol", 1);
        tidewake::GameTableManager::instance().initialize(nullptr);
        tidewake::User::instance().initialize();
        tidewake::User::instance().userInfo().setIsShowCartoon(true);
        Zelkor::SingletonRegistry::resetAll();
        tidewake::content::registerAll();
        state.ResumeTiming();

        engine::Player player;
        engine::SceneServices::attach(player);
        engine::SceneManager::loadScene(0);
        int64_t n = 0;
        while (!inIdle() && n < 60 * 30) {
            player.step(1.0f / 60.0f);
            ++n;
        }
        frames = n;
        if (!inIdle()) state.SkipWithError("the start did not reach Idle");
        state.PauseTiming();
        testing_support::resetEngine();
        state.ResumeTiming();
    }
    state.counters["frames"] = static_cast<double>(frames);
}
BENCHMARK(BM_StartToIdle)->Unit(benchmark::kMillisecond);

void BM_DecipherAndParse24Tables(benchmark::State& state) {
    freshProcess();
    for (auto _ : state) {
        tidewake::GameTableManager::instance().initialize(nullptr);
        benchmark::DoNotOptimize(tidewake::GameTableManager::instance().isLoaded());
        state.PauseTiming();
        Zelkor::SingletonRegistry::resetAll();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_DecipherAndParse24Tables)->Unit(benchmark::kMillisecond);

}  // namespace
