#pragma once
// Marker at the right end of the sailable strip; only its position is used.

#include "engine/core/Behaviour.h"

namespace tidewake {

class MoveEndAreaTrigger : public engine::Behaviour {};

}  // namespace tidewake
