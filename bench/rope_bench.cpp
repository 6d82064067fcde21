// The fishing line's rope side by side with Box2D's position-based rope (b2Rope, stretching only,
// the same iteration count): 20 particles as the game builds its line, and 200. Both ropes hang
// between two fixed ends 1.5 units apart; the line starts bunched at the rod tip as the game makes
// it, Box2D's rope laid straight between its ends (it takes its rest lengths from the first
// layout). Each round is one 60 Hz frame of each. Without Box2D it runs the line alone.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "bench/support/SideBySide.h"
#include "framework/verlet/DistanceConstraint.h"
#include "framework/verlet/PinConstraint.h"
#include "framework/verlet/Verlet.h"
#include "game/data/settings/GameSettings.h"

#ifdef TIDEWAKE_HAS_BOX2D
#include <box2d/b2_rope.h>
#endif

namespace {

constexpr float kFrame = 1.0f / 60.0f;
const engine::Vector3 kHook{0.4f, -1.5f, 0.0f};

// The line as FishLine builds it: particles along -z at the settings' spacing from the rod tip,
// the first pinned there, the last pinned at the hook.
void buildLine(Zelkor::Verlet& verlet, int particles) {
    const tidewake::GameSettings::Fishing::FishingLine line{};
    Zelkor::VerletParticlePtr previous;
    std::shared_ptr<Zelkor::PinConstraint> start;
    for (int i = 0; i < particles; ++i) {
        auto p = std::make_shared<Zelkor::VerletParticle>(
            engine::Vector3(0.0f, 0.0f, -line.particleInterval * static_cast<float>(i)));
        verlet.particles.push_back(p);
        if (previous)
            verlet.constraints.push_back(std::make_shared<Zelkor::DistanceConstraint>(p, previous, line.stiffness));
        else
            verlet.constraints.push_back(std::make_shared<Zelkor::PinConstraint>(p));
        previous = p;
    }
    verlet.constraints.push_back(std::make_shared<Zelkor::PinConstraint>(previous, kHook));
    verlet.setGravity(line.gravity);
    verlet.setFriction(line.friction);
}

#ifdef TIDEWAKE_HAS_BOX2D
struct Box2DRope {
    std::vector<b2Vec2> vertices;
    std::vector<float> masses;
    b2Rope rope;

    explicit Box2DRope(int particles) {
        for (int i = 0; i < particles; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(particles - 1);
            vertices.emplace_back(kHook.x * t, kHook.y * t);
            // Both ends fixed, as the line's two pins.
            masses.push_back(i == 0 || i == particles - 1 ? 0.0f : 1.0f);
        }
        b2RopeDef def;
        def.vertices = vertices.data();
        def.count = particles;
        def.masses = masses.data();
        def.gravity.Set(0.0f, -0.98f);
        // Stretching only: the spring bending model applies no force at zero stiffness and runs
        // once per step, outside the iterations.
        def.tuning.bendingModel = b2_springAngleBendingModel;
        def.tuning.bendStiffness = 0.0f;
        rope.Create(def);
    }
    void step() {
        rope.Step(kFrame, Zelkor::Verlet::kRelaxPasses, b2Vec2(0.0f, 0.0f));
        benchmark::ClobberMemory();
    }
};
#endif

void BM_RopeVsBox2D(benchmark::State& state) {
    const int particles = static_cast<int>(state.range(0));
    Zelkor::Verlet verlet;
    buildLine(verlet, particles);
    auto line = [&] {
        verlet.ForceUpdate(kFrame);
        benchmark::DoNotOptimize(verlet.particles[verlet.particles.size() / 2]->pos);
    };
#ifdef TIDEWAKE_HAS_BOX2D
    Box2DRope anchor(particles);
    bench_support::sideBySide(state, line, [&] { anchor.step(); });
#else
    for (auto _ : state) line();
    state.SetLabel("Box2D absent: the line alone");
#endif
}
BENCHMARK(BM_RopeVsBox2D)->Arg(20)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace
