#pragma once
// Position-based Verlet solver of a rope: integrates every particle with gravity and friction,
// then relaxes the distance constraints and the pins in 60 passes (single precision).

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/math/Vector3.h"
#include "framework/verlet/Constraint.h"
#include "framework/verlet/VerletParticle.h"

namespace Zelkor {

class DistanceConstraint;
class PinConstraint;

class Verlet {
public:
    static constexpr int32_t kRelaxPasses = 60;

    std::vector<VerletParticlePtr> particles;
    std::vector<ConstraintPtr> constraints;

    // (0, 0.2, 0) by default: positive y.
    engine::Vector3 Gravity() const { return m_gravity; }
    void setGravity(engine::Vector3 gravity) { m_gravity = gravity; }
    // Share of the velocity kept per step; 0.99 by default.
    float Friction() const { return m_friction; }
    void setFriction(float friction) { m_friction = friction; }

    // Sets the stiffness of every constraint whose exact type is DistanceConstraint.
    void SetStiffness(float stiffness);
    // One step of deltaTime seconds (usually the frame's scaled time). Only a step so long that
    // the stiffest link's relaxation would diverge is split into equal sub-steps that converge.
    void ForceUpdate(float deltaTime);
    // Empties both lists.
    void Dispose();

    // Number of sub-steps ForceUpdate splits deltaTime into (1 for ordinary frames).
    int32_t subStepCount(float deltaTime) const;

private:
    // A link of the laid-out rope: the particle it shares with the link before it in its run
    // (held, kept in registers from that link) and its other one (fresh, read from the array),
    // with its constants for the step (s and sr of DistanceConstraint::relax).
    struct Link {
        int32_t held;
        int32_t fresh;
        float s;
        float sr;
    };
    // Links [begin, end) chained through shared particles, relaxed in list order.
    struct Run {
        std::size_t begin;
        std::size_t end;
    };
    struct Pin {
        int32_t index;
        engine::Vector3 pos;
    };

    void step(float deltaTime);
    void stepLaidOut(float deltaTime);
    void sortConstraints();
    bool layoutCurrent() const;
    void layOut();

    std::vector<ConstraintPtr> m_sortedFrom;  // the constraint list the typed lists were made from
    std::vector<DistanceConstraint*> m_distances;
    std::vector<PinConstraint*> m_pins;
    // The rope laid out for the step, used when every typed constraint is of its exact type
    // (a subclass's own Relax is called through the objects instead). Made again when either
    // list or a constraint's particles changed; each particle is copied in before the step and
    // out after it.
    bool m_laidOut = false;
    std::vector<VerletParticlePtr> m_particlesFrom;  // the particle list the layout was made from
    std::vector<std::pair<VerletParticle*, VerletParticle*>> m_distanceEnds;  // as laid out
    std::vector<VerletParticle*> m_pinEnds;
    std::vector<VerletParticlePtr> m_bodies;  // each particle once; held, so no address is reused
    std::vector<engine::Vector3> m_pos;
    std::vector<engine::Vector3> m_lastPos;
    std::vector<int32_t> m_integrated;    // the particle list as body indexes
    std::vector<Link> m_links;
    std::vector<std::size_t> m_linkOwners;  // index in m_distances of each link
    std::vector<Run> m_runs;
    std::vector<Pin> m_pinSlots;
    std::vector<std::size_t> m_pinOwners;  // index in m_pins of each pin slot
    engine::Vector3 m_gravity{0.0f, 0.2f, 0.0f};
    float m_friction = 0.99f;
};

}  // namespace Zelkor
