#pragma once
// The fishing line's rope as the game builds it, for the benchmarks that step it, and Box2D's
// position-based rope (b2Rope, stretching only) over the same span as its anchor when Box2D is
// present (TIDEWAKE_HAS_BOX2D). Both hang between two fixed ends: the rod tip at the origin and a
// hook 1.5 units below. The line starts bunched at the rod tip as the game makes it; Box2D's rope
// is laid straight between its ends (it takes its rest lengths from the first layout).

#include <memory>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "framework/verlet/DistanceConstraint.h"
#include "framework/verlet/PinConstraint.h"
#include "framework/verlet/Verlet.h"
#include "game/data/settings/GameSettings.h"

#ifdef TIDEWAKE_HAS_BOX2D
#include <box2d/b2_rope.h>
#endif

namespace bench_support {

inline constexpr float kRopeFrame = 1.0f / 60.0f;
inline constexpr engine::Vector3 kRopeHook{0.4f, -1.5f, 0.0f};

// As FishLine: particles along -z at the settings' spacing from the rod tip, each linked to the
// one before at the loose stiffness, the first pinned there, the last pinned at the hook.
inline void buildFishingLine(Zelkor::Verlet& verlet, int particles) {
    const tidewake::GameSettings::Fishing::FishingLine line{};
    Zelkor::VerletParticlePtr previous;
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
    verlet.constraints.push_back(std::make_shared<Zelkor::PinConstraint>(previous, kRopeHook));
    verlet.setGravity(line.gravity);
    verlet.setFriction(line.friction);
}

#ifdef TIDEWAKE_HAS_BOX2D
struct Box2DLineRope {
    std::vector<b2Vec2> vertices;
    std::vector<float> masses;
    b2Rope rope;

    explicit Box2DLineRope(int particles) {
        for (int i = 0; i < particles; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(particles - 1);
            vertices.emplace_back(kRopeHook.x * t, kRopeHook.y * t);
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
    // One 60 Hz frame at the line's pass count.
    void step() { rope.Step(kRopeFrame, Zelkor::Verlet::kRelaxPasses, b2Vec2(0.0f, 0.0f)); }
};
#endif

}  // namespace bench_support
