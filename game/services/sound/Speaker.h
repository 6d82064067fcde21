#pragma once
// One speaker of the sound manager: an audio source on its own object and the resource id last
// set up on it.

#include <cstdint>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace tidewake {

class Speaker : public engine::Behaviour {
public:
    // The resource id last set up here; 0 at creation.
    int32_t m_resId = 0;
    // The object's audio source, taken (or added) when the component wakes.
    engine::Ref<engine::AudioSource> m_sound;

    // Free: no clip set (an effect speaker is freed when a later play finds it silent).
    bool hasClip() const { return m_sound && m_sound->clip() != nullptr; }
    bool isPlaying() const { return m_sound && m_sound->isPlaying(); }

protected:
    void onAwake() override;
};

}  // namespace tidewake
