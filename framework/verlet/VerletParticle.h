#pragma once
// A point of a Verlet rope: its position and its position one step earlier (world units).

#include <memory>

#include "engine/core/math/Vector3.h"

namespace Zelkor {

class VerletParticle {
public:
    explicit VerletParticle(engine::Vector3 pos) : pos(pos), lastPos(pos) {}

    engine::Vector3 pos;
    engine::Vector3 lastPos;
};

using VerletParticlePtr = std::shared_ptr<VerletParticle>;

}  // namespace Zelkor
