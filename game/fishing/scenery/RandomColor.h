#pragma once
// Random tints: at start every direct child's mesh renderer gets a random opaque colour.

#include "engine/core/Behaviour.h"

namespace tidewake {

class RandomColor : public engine::Behaviour {
public:
    void onStart() override;
};

}  // namespace tidewake
