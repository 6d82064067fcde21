#pragma once
// A control that asks the host to clear the application's data.

#include "engine/core/Behaviour.h"

namespace tidewake {

class DellSpr : public engine::Behaviour {
public:
    // Bound to the control's click: requests "CleanPackageData".
    void DellButton();
};

}  // namespace tidewake
