#pragma once
// Keeps its world rotation at identity whatever its parent does.

#include "engine/core/Behaviour.h"

namespace tidewake {

class LockRotate : public engine::Behaviour {
public:
    void onUpdate() override { transform().setRotation(engine::Quaternion::identity()); }
};

}  // namespace tidewake
