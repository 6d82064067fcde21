#pragma once
// Decoration marker; no behaviour.

#include "engine/core/Behaviour.h"

namespace tidewake {

class BirdMapObject : public engine::Behaviour {};

}  // namespace tidewake
