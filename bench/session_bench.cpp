// One whole scripted session: 600 frames of 1/60 s of falling and spawned bodies, a trigger, a
// pendulum, a yoyo tween, a skeleton animation and input (the determinism test's scene).
#include <benchmark/benchmark.h>

#include "tests/support/DeterminismScene.h"

namespace {

void BM_Session(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(testing_support::runDeterminismSession());
    state.SetItemsProcessed(state.iterations() * testing_support::DeterminismScene::kSessionFrames);
}
BENCHMARK(BM_Session)->Unit(benchmark::kMillisecond);

}  // namespace
