#pragma once
// Runs the project's work and its anchor (the same work done the plain way) in alternating rounds
// inside one benchmark, so both see the same machine state, and reports each one's time per round
// and their ratio as counters (project_us, anchor_us, ratio). Run with --benchmark_repetitions=5
// for the min and median of the ratio.

#include <benchmark/benchmark.h>

#include <chrono>

namespace bench_support {

template <class Project, class Anchor>
void sideBySide(benchmark::State& state, Project&& project, Anchor&& anchor) {
    using Clock = std::chrono::steady_clock;
    double projectSeconds = 0.0;
    double anchorSeconds = 0.0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        project();
        const auto t1 = Clock::now();
        anchor();
        const auto t2 = Clock::now();
        projectSeconds += std::chrono::duration<double>(t1 - t0).count();
        anchorSeconds += std::chrono::duration<double>(t2 - t1).count();
    }
    const double rounds = static_cast<double>(state.iterations());
    state.counters["project_us"] = projectSeconds / rounds * 1e6;
    state.counters["anchor_us"] = anchorSeconds / rounds * 1e6;
    state.counters["ratio"] = anchorSeconds > 0.0 ? projectSeconds / anchorSeconds : 0.0;
}

}  // namespace bench_support
