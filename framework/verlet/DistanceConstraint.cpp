/*
 * Measures the link once when it is built, then hands each pass to the shared arithmetic with the
 * step's constants worked out.
 */
#include "framework/verlet/DistanceConstraint.h"

#include "engine/core/Log.h"

namespace Zelkor {

DistanceConstraint::DistanceConstraint(VerletParticlePtr a, VerletParticlePtr b, float stiffness) {
    if (a == b) {
        engine::Log::normal("Can't constrain a particle to itself!");
        return;
    }
    this->a = std::move(a);
    this->b = std::move(b);
    this->stiffness = stiffness;
    // Particles 0.5 apart store 0.25, which Relax squares to 0.0625.
    if (this->a && this->b) distance = (this->a->pos - this->b->pos).sqrMagnitude();
}

void DistanceConstraint::Relax(float deltaTime, float stepCoef) {
    if (!a || !b) return;
    const float s = stiffness * stepCoef * deltaTime;
    relax(a->pos, b->pos, s, s * (distance * distance));
}

}  // namespace Zelkor
