#pragma once
// The start area's trigger box, reacting to the boat as the port's does.

#include "game/fishing/area/AreaTrigger.h"

namespace tidewake {

class StartAreaTrigger : public AreaTrigger {};

}  // namespace tidewake
