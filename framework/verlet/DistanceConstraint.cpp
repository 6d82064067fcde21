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
    if (this->a && this->b) distance = (this->a->pos - this->b->pos).sqrMagnitude();
}

void DistanceConstraint::Relax(float deltaTime, float stepCoef) {
    if (!a || !b) return;
    const engine::Vector3 x = a->pos - b->pos;
    const float m = x.magnitude();
    // Coincident particles have no direction to correct along.
    if (!(m > 0.0f)) return;
    const float k = stiffness * ((distance * distance - m) / m * stepCoef) * deltaTime;
    a->pos = a->pos + x * k;
    b->pos = b->pos - x * k;
}

}  // namespace Zelkor
