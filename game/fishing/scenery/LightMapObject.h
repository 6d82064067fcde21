#pragma once
// A lamp of the map: its light object is shown at night.

#include "game/fishing/scenery/NightLightSwitch.h"

namespace tidewake {

class LightMapObject : public NightLightSwitch {};

}  // namespace tidewake
