#pragma once
// Links two particles. distance holds the SQUARED separation measured at construction and is
// squared again in Relax, so the rest length is the fourth power of the initial spacing: for
// spacings below 1 the link pulls its particles together, harder with a larger stiffness (the
// loose and tight fishing lines depend on this).

#include <cmath>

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

    // The arithmetic of Relax on two positions, shared with the solver's own link loop.
    // s = stiffness * stepCoef * deltaTime and sr = s * distance^2 are the link's constants for
    // the step. With k = s * (distance^2 / m - 1), x * k is taken as x * s * distance^2 / m^2 * m
    // - x * s: the square root and the divide both start from m^2 and run side by side, and x * s
    // waits for neither (the links of a chain are relaxed one after the other, so each one's
    // latency adds up). Swapping a and b gives the mirrored result exactly.
    static void relax(engine::Vector3& a, engine::Vector3& b, float s, float sr) {
        const engine::Vector3 x = a - b;
        const float m2 = x.sqrMagnitude();
        // Coincident particles have no direction to correct along.
        if (!(m2 > 0.0f)) return;
        const float u = sr / m2 * std::sqrt(m2);
        const engine::Vector3 xs = x * s;
        const engine::Vector3 xu = x * u;
        a = a - xs + xu;
        b = b + xs - xu;
    }

    VerletParticlePtr a;
    VerletParticlePtr b;
    float stiffness = 0.0f;
    float distance = 0.0f;
};

}  // namespace Zelkor
