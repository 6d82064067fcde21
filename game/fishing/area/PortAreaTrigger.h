#pragma once
// The port's trigger box: Port title on entering, Sea on leaving; its bounds also decide where
// the hold sells without an advertisement.

#include "game/fishing/area/AreaTrigger.h"

namespace tidewake {

class PortAreaTrigger : public AreaTrigger {
public:
    // Shows or hides the trigger's object.
    void setActive(bool active) { sceneObject().setActive(active); }
};

}  // namespace tidewake
