// The fishing line's rope side by side with Box2D's position-based rope (b2Rope, stretching only,
// the same iteration count): 20 particles as the game builds its line, and 200. Each round is one
// 60 Hz frame of each. Without Box2D it runs the line alone.
#include <benchmark/benchmark.h>

#include "bench/support/FishingLineRope.h"
#include "bench/support/SideBySide.h"

namespace {

void BM_RopeVsBox2D(benchmark::State& state) {
    const int particles = static_cast<int>(state.range(0));
    Zelkor::Verlet verlet;
    bench_support::buildFishingLine(verlet, particles);
    auto line = [&] {
        verlet.ForceUpdate(bench_support::kRopeFrame);
        benchmark::DoNotOptimize(verlet.particles[verlet.particles.size() / 2]->pos);
    };
#ifdef TIDEWAKE_HAS_BOX2D
    bench_support::Box2DLineRope anchor(particles);
    bench_support::sideBySide(state, line, [&] {
        anchor.step();
        benchmark::ClobberMemory();
    });
#else
    for (auto _ : state) line();
    state.SetLabel("Box2D absent: the line alone");
#endif
}
BENCHMARK(BM_RopeVsBox2D)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
