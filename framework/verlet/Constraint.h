#pragma once
// Base of the rope's constraints; each relaxation pass moves its particles towards what it asks.

#include <memory>

namespace Zelkor {

class Constraint {
public:
    virtual ~Constraint() = default;
    // One relaxation pass over a step of deltaTime seconds; stepCoef is 1 / passes.
    virtual void Relax(float deltaTime, float stepCoef) = 0;
};

using ConstraintPtr = std::shared_ptr<Constraint>;

}  // namespace Zelkor
