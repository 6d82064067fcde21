#pragma once
// Plays the effect sound an animation event names.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace tidewake {

class AnimationEventSoundEffect : public engine::Behaviour {
public:
    // Called by animation events: effect sound id, without fades, not looped, at most 3 copies.
    void onPlaySound(int32_t id);
};

}  // namespace tidewake
