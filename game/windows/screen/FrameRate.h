#pragma once
// Placed on scene canvases by the designers; it does nothing.

#include "engine/core/Behaviour.h"

namespace tidewake {

class FrameRate : public engine::Behaviour {};

}  // namespace tidewake
