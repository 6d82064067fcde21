#pragma once
// A drifting cloud: moves from its start point toward its end point and starts over past it.

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

namespace tidewake {

class CloudMapObject : public engine::Behaviour {
public:
    // Moves the cloud by dt seconds of drift and wraps it back to the start past the end.
    void step(float dt);

    void onAwake() override;
    void onUpdate() override;

    // Authored.
    float moveSpeed = 10.0f;
    engine::Ref<engine::Transform> m_transformCloud;
    engine::Ref<engine::Transform> m_transformStart;
    engine::Ref<engine::Transform> m_transformEnd;
};

}  // namespace tidewake
