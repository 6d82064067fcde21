#pragma once
// Placement marker with a display size; no behaviour.

#include "engine/core/Behaviour.h"
#include "engine/core/math/Vector3.h"

namespace tidewake {

class DisplayDummy : public engine::Behaviour {
public:
    engine::Vector3 m_size = engine::Vector3::one();
};

}  // namespace tidewake
