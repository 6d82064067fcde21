#pragma once
// Position-based Verlet solver of a rope: integrates every particle with gravity and friction,
// then relaxes the distance constraints and the pins in 60 passes (single precision).

#include <cstdint>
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
    // One step of deltaTime seconds (usually the frame's scaled time). A step too long for the
    // stiffest link to relax stably is split into equal sub-steps that are.
    void ForceUpdate(float deltaTime);
    // Empties both lists.
    void Dispose();

    // Number of sub-steps ForceUpdate splits deltaTime into (1 for ordinary frames).
    int32_t subStepCount(float deltaTime) const;

private:
    void step(float deltaTime);
    void sortConstraints();

    std::vector<ConstraintPtr> m_sortedFrom;  // the constraint list the typed lists were made from
    std::vector<DistanceConstraint*> m_distances;
    std::vector<PinConstraint*> m_pins;
    engine::Vector3 m_gravity{0.0f, 0.2f, 0.0f};
    float m_friction = 0.99f;
};

}  // namespace Zelkor
