#pragma once
// Marker placed in map templates; nothing reads it.

#include "engine/core/Behaviour.h"

namespace tidewake {

class WaterCulling : public engine::Behaviour {};

}  // namespace tidewake
