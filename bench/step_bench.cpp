// Player::step over n behaviours with a trivial onUpdate, side by side with its anchor: the same
// virtual onUpdate called directly on the same objects.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/support/SideBySide.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Player.h"
#include "engine/core/StateRegistry.h"
#include "engine/core/World.h"

namespace {

class Counter : public engine::Behaviour {
public:
    int ticks = 0;
    void onUpdate() override { ++ticks; }
};

void BM_StepVsDirectCalls(benchmark::State& state) {
    engine::StateRegistry::resetAll();
    {
        engine::Player player;
        std::vector<engine::Behaviour*> behaviours;
        for (int64_t i = 0; i < state.range(0); ++i)
            behaviours.push_back(engine::World::createObject("c")->addComponent<Counter>().get());
        player.step(1.0f / 60.0f);  // everyone starts
        bench_support::sideBySide(
            state, [&] { player.step(1.0f / 60.0f); },
            [&] {
                for (engine::Behaviour* b : behaviours) b->onUpdate();
                benchmark::ClobberMemory();
            });
    }
    engine::StateRegistry::resetAll();
}
BENCHMARK(BM_StepVsDirectCalls)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace
