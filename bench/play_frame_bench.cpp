// The play scene's frame at sea: the shipped game started from its build list, the hook cast
// and sinking on its line, and 30 fish of the first sea map shown and patrolling. Reports the
// heap allocations of a steady frame (counted by the replaced global operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <new>

#include "content/ContentRegistry.h"
#include "engine/core/Player.h"
#include "engine/prefs/Preferences.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneServices.h"
#include "game/data/save/GameConstants.h"
#include "game/data/settings/GameSettings.h"
#include "game/data/tables/GameTableManager.h"
#include "game/player/user/User.h"
#include "game/fishing/map/Fish.h"
#include "game/scenes/fishing/FishingManager.h"
#include "game/fishing/map/FishingFieldMap.h"
#include "game/fishing/map/MapManager.h"
#include "game/scenes/fishing/FishingStateMachineControlPower.h"
#include "game/scenes/fishing/FishingStateMachineIdle.h"
#include "game/services/scene/GameSceneManager.h"
#include "game/scenes/play/PlayScene.h"
#include "tests/support/EngineReset.h"

namespace {
// Atomic because any thread may allocate. It is constant-initialised, so allocations made during
// static initialisation are already counted correctly.
std::atomic<int64_t> g_allocations{0};
}  // namespace

// The replaced pair allocates with malloc and frees with free on purpose.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
void* operator new(std::size_t size) {
    // Relaxed order is enough, since only the total matters and no other data is published through
    // it.
    g_allocations.fetch_add(1, std::memory_order_relaxed);
    // malloc(0) may return null, which would be mistaken for exhaustion here, so a request for
    // zero bytes asks for one.
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
// Must stay paired with the malloc above. The default array forms forward to these replaced
// operators, so they are counted and freed the same way.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
#pragma GCC diagnostic pop

namespace {

using tidewake::FishingStateMachine;

constexpr int kShownFish = 30;

// The constructor does the whole setup and reports failure through its fields: map stays null or
// shownFish stays below kShownFish, and the benchmark checks both before measuring.
struct PlayAtSea {
    engine::Player player;
    engine::Ref<tidewake::FishingFieldMap> map;
    int shownFish = 0;

    PlayAtSea() {
        testing_support::resetEngine();
        player.setFrameTime(1.0f / 60.0f);
        engine::SceneServices::attach(player);
        engine::Resources::setRoot(TIDEWAKE_BENCH_RESOURCES);
        tidewake::GameConstants::reset();
        tidewake::content::registerAll();
        engine::Preferences::setInt("Prol", 1);
        tidewake::GameTableManager::instance().initialize(nullptr);
        tidewake::User::instance().initialize();
        tidewake::User::instance().userInfo().setIsShowCartoon(true);
        engine::SceneManager::loadScene(0);
        engine::Ref<tidewake::PlayScene> play;
        // Waits at most 1800 frames, 30 simulated seconds, and leaves early once Play is current,
        // loaded and idle.
        for (int i = 0; i < 60 * 30; ++i) {
            player.runFrames(1);
            engine::Ref<tidewake::GameSceneManager> scenes = tidewake::GameSceneManager::instance();
            if (scenes && scenes->tryGetCurrentScene("Play", play) && !scenes->isLoading() &&
                play->getCurStateCase() == tidewake::PlayStateMachine::eCase::Idle)
                break;
        }
        // Leaves map null and shownFish at 0, which the benchmark turns into a reported error.
        if (!play) return;
        engine::Ref<tidewake::FishingManager> fishing = play->fishingMgr();
        map = play->mapMgr()->getFieldMap<tidewake::FishingFieldMap>();
        // The cast: the hook lands and sinks on its line.
        dynamic_cast<tidewake::FishingStateMachineIdle*>(fishing->stateMachine().curCase())->pressFishingButton();
        // A third of a simulated second between press and release; the release needs the
        // ControlPower state to be current by then.
        player.runFrames(20);
        dynamic_cast<tidewake::FishingStateMachineControlPower*>(fishing->stateMachine().curCase())->release(0.5f);
        // Runs until the hook's state is Reeling, for at most 600 frames or ten simulated seconds.
        for (int i = 0; i < 600 && fishing->getCurStateCase() != static_cast<int32_t>(FishingStateMachine::eCase::Reeling); ++i)
            player.runFrames(1);
        // An eaten-up bait: the fish patrol without deciding, so every frame is alike.
        tidewake::UserStatus& status = tidewake::User::instance().userStatus();
        while (status.curBaitHp() > 0) status.setDamage();
        for (const auto& fish : map->fishes()) {
            // A map with fewer fish ends the loop early, and the shortfall shows in shownFish.
            if (shownFish >= kShownFish) break;
            fish->sceneObject().setActive(true);
            ++shownFish;
        }
        // Two simulated seconds for the newly activated fish to settle, so their start-up work
        // falls outside the measurement.
        player.runFrames(120);
    }
};

PlayAtSea& scene() {
    // Built on the first call and kept. The library may call the benchmark function several times
    // while choosing an iteration count, and later calls continue the same scene instead of
    // repeating the setup.
    static PlayAtSea playAtSea;
    return playAtSea;
}

void BM_PlayFrameWith30Fish(benchmark::State& state) {
    PlayAtSea& play = scene();
    if (!play.map || play.shownFish < kShownFish) {
        state.SkipWithError("the play scene did not reach the sea");
        return;
    }
    int64_t frames = 0;
    // Read after the scene exists, so the setup's allocations are left out of the difference.
    const int64_t before = g_allocations.load();
    for (auto _ : state) {
        play.player.runFrames(1);
        ++frames;
    }
    // Taken before the counters are filled in, because inserting into that map allocates too.
    const int64_t allocations = g_allocations.load() - before;
    state.counters["fish"] = static_cast<double>(play.shownFish);
    // For example, 240 allocations over 120 frames report 2; the fallback to 1 avoids dividing by
    // zero when no frame ran.
    state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames ? frames : 1);
}
BENCHMARK(BM_PlayFrameWith30Fish)->Unit(benchmark::kMicrosecond);

}  // namespace
