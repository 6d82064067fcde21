// One rope step of the fishing line: 20 particles, 19 links and two pins, 60 relaxation passes,
// at a 60 Hz frame with the loose and the tight stiffness, and one long hitch frame that the
// solver splits into sub-steps.
#include <benchmark/benchmark.h>

#include <memory>

#include "framework/verlet/DistanceConstraint.h"
#include "framework/verlet/PinConstraint.h"
#include "framework/verlet/Verlet.h"

namespace {

// A chain along -z at 0.1 spacing, pinned at both ends, the end pin pulled away.
void buildRope(Zelkor::Verlet& v, float stiffness) {
    Zelkor::VerletParticlePtr previous;
    for (int i = 0; i < 20; ++i) {
        auto p = std::make_shared<Zelkor::VerletParticle>(
            engine::Vector3(0.0f, 0.0f, -0.1f * static_cast<float>(i)));
        v.particles.push_back(p);
        if (previous)
            v.constraints.push_back(std::make_shared<Zelkor::DistanceConstraint>(p, previous, stiffness));
        else
            v.constraints.push_back(std::make_shared<Zelkor::PinConstraint>(p));
        previous = p;
    }
    v.constraints.push_back(
        std::make_shared<Zelkor::PinConstraint>(previous, engine::Vector3(1.5f, -2.0f, 0.0f)));
    v.setGravity({0.0f, -9.8f, 0.0f});
}

void BM_RopeStep(benchmark::State& state) {
    Zelkor::Verlet v;
    buildRope(v, static_cast<float>(state.range(0)));
    const float dt = static_cast<float>(state.range(1)) / 1000.0f;
    for (auto _ : state) {
        v.ForceUpdate(dt);
        benchmark::DoNotOptimize(v.particles[10]->pos);
    }
}
// Args: stiffness, frame time in ms.
BENCHMARK(BM_RopeStep)->Args({100, 16})->Args({500, 16})->Args({500, 200});

}  // namespace
