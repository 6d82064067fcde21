#pragma once
// The click sound of a button: bound in the templates with a sound id.

#include <cstdint>

#include "engine/core/Behaviour.h"

namespace tidewake {

class UIClickSoundEffect : public engine::Behaviour {
public:
    // Plays sound id as an effect (no fades, not looped, at most 3 copies).
    void onPlay(int32_t id);
};

}  // namespace tidewake
