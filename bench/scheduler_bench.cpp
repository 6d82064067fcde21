// 1,000 scheduler works advancing one frame: aquarium-like looping earnings spread over the
// kinds, through the manager's pass alone and through a whole player frame.
#include <benchmark/benchmark.h>

#include "engine/core/Player.h"
#include "engine/core/Time.h"
#include "engine/text/WallClock.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"
#include "framework/singleton/SingletonRegistry.h"
#include "game/services/scheduler/GameSchedulerManager.h"

namespace {

void resetWorld() {
    engine::RoutineScheduler::reset();
    engine::World::reset();
    Zelkor::SingletonRegistry::resetAll();
    engine::Time::reset();
}

// Work i gets kind i % 5, key i and a length of 1.0 + 0.01 * i seconds, so with 1,000 works the
// lengths run from 1.00 s to 10.99 s and the ends are staggered instead of all falling on one
// frame.
tidewake::GameSchedulerManager& makeWorks(int count) {
    engine::WallClock::setFixed(engine::DateTime(2026, 1, 1, 12, 0, 0));
    tidewake::GameSchedulerManager& manager = *tidewake::GameSchedulerManager::instance();
    manager.Initialize();
    for (int i = 0; i < count; ++i)
        manager.CreateScheduler(i % 5, i, engine::WallClock::now(),
                                engine::TimeSpan::fromSeconds(1.0 + 0.01 * i), [](int32_t) {}, true);
    return manager;
}

void BM_SchedulerPass(benchmark::State& state) {
    resetWorld();
    engine::Player player;
    // Stepped once before the works exist; the timed loop then calls the manager directly and
    // never steps the player again.
    player.step(1.0f / 60.0f);
    tidewake::GameSchedulerManager& manager = makeWorks(static_cast<int>(state.range(0)));
    for (auto _ : state) manager.updateSchedulers();
    // Counts one item per work per pass, so 600 passes over 1,000 works report 600,000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
    resetWorld();
}
BENCHMARK(BM_SchedulerPass)->Arg(1000);

// With no warm-up step, the player's first frame falls inside the timed loop.
void BM_FrameWithSchedulerWorks(benchmark::State& state) {
    resetWorld();
    engine::Player player;
    makeWorks(static_cast<int>(state.range(0)));
    for (auto _ : state) player.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // Runs while player is still alive, since the local is destroyed only on return.
    resetWorld();
}
BENCHMARK(BM_FrameWithSchedulerWorks)->Arg(1000);

}  // namespace
