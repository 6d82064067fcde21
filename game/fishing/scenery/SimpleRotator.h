#pragma once
// Turns about the world's vertical axis at speed degrees a second.

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace tidewake {

class SimpleRotator : public engine::Behaviour {
public:
    void onUpdate() override {
        transform().rotate(engine::Vector3::up(), speed * engine::Time::deltaTime(), engine::Space::World);
    }

    float speed = 10.0f;
};

}  // namespace tidewake
