#pragma once
// Holds a particle at a point; move the pin by assigning pos.

#include "engine/core/math/Vector3.h"
#include "framework/verlet/Constraint.h"
#include "framework/verlet/VerletParticle.h"

namespace Zelkor {

class PinConstraint : public Constraint {
public:
    // Pins a at pos and moves it there.
    PinConstraint(VerletParticlePtr a, engine::Vector3 pos) : a(std::move(a)), pos(pos) {
        if (this->a) this->a->pos = pos;
    }
    // Pins a where it is.
    explicit PinConstraint(VerletParticlePtr a) : a(std::move(a)) {
        if (this->a) pos = this->a->pos;
    }

    void Relax(float deltaTime, float stepCoef) override {
        (void)deltaTime;
        (void)stepCoef;
        if (a) a->pos = pos;
    }

    VerletParticlePtr a;
    engine::Vector3 pos;
};

using PinConstraintPtr = std::shared_ptr<PinConstraint>;

}  // namespace Zelkor
