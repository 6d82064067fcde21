#pragma once
// Makes its scene object survive scene loads (the loading canvas carries one).

#include "engine/core/Behaviour.h"

namespace Zelkor {

class DontDestroyObject : public engine::Behaviour {
protected:
    // Marks the object to survive scene loads.
    void onAwake() override;
};

}  // namespace Zelkor
