// One frame of the player over 1,000 behaviours, each updating and running a routine that waits
// a frame (half of them) or a short time (the other half).
#include <benchmark/benchmark.h>

#include "engine/core/Behaviour.h"
#include "engine/core/Player.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/routine/Wait.h"

namespace {

class Swimmer : public engine::Behaviour {
public:
    float x = 0.0f;
    int ticks = 0;
    void onUpdate() override { x += engine::Time::deltaTime(); }
    void onLateUpdate() override { transform().setLocalPosition({x, 0.0f, 0.0f}); }
};

engine::Routine coTick(engine::Ref<Swimmer> s, bool timed) {
    for (;;) {
        ++s->ticks;
        if (timed)
            co_await engine::seconds(0.05f);
        else
            co_await engine::nextFrame();
    }
}

void resetWorld() {
    engine::RoutineScheduler::reset();
    engine::World::reset();
    engine::Time::reset();
    engine::Random::setSeed(1);
}

void BM_FrameWithRoutines(benchmark::State& state) {
    resetWorld();
    engine::Player player;
    const int count = static_cast<int>(state.range(0));
    auto root = engine::World::createObject("root");
    for (int i = 0; i < count; ++i) {
        auto o = engine::World::createObject("fish", &root->transform());
        auto s = o->addComponent<Swimmer>();
        s->startRoutine(coTick(s, i % 2 == 1));
    }
    player.step(1.0f / 60.0f);  // onStart for everyone
    for (auto _ : state) player.step(1.0f / 60.0f);
    state.SetItemsProcessed(state.iterations() * count);
    resetWorld();
}
BENCHMARK(BM_FrameWithRoutines)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace
