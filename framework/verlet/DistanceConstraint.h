#pragma once
// Links two particles. distance holds the SQUARED separation measured at construction and is
// squared again in Relax, so the rest length is the fourth power of the initial spacing: for
// spacings below 1 the link pulls its particles together, harder with a larger stiffness (the
// loose and tight fishing lines depend on this).

#include "framework/verlet/Constraint.h"
#include "framework/verlet/VerletParticle.h"

namespace Zelkor {

class DistanceConstraint : public Constraint {
public:
    // Measures distance = |a.pos - b.pos|^2. A particle linked to itself is refused (logged) and
    // the constraint is left without particles; it then does nothing.
    DistanceConstraint(VerletParticlePtr a, VerletParticlePtr b, float stiffness);
    // Stores distance as given (used exactly like the measured value).
    DistanceConstraint(VerletParticlePtr a, VerletParticlePtr b, float stiffness, float distance)
        : a(std::move(a)), b(std::move(b)), stiffness(stiffness), distance(distance) {}

    // k = stiffness * ((distance^2 - m) / m * stepCoef) * deltaTime with m = |a.pos - b.pos|;
    // a moves by +x*k, b by -x*k. Skipped for the pass when both particles are at one point.
    void Relax(float deltaTime, float stepCoef) override;

    VerletParticlePtr a;
    VerletParticlePtr b;
    float stiffness = 0.0f;
    float distance = 0.0f;
};

}  // namespace Zelkor
