#pragma once
// A cached clip with the channel it was first asked for.

#include <memory>
#include <utility>

#include "engine/audio/AudioClip.h"
#include "game/services/sound/SoundType.h"

namespace tidewake {

class SoundPackage {
public:
    SoundPackage(std::shared_ptr<engine::AudioClip> clip, SoundType type) : m_clip(std::move(clip)), m_type(type) {}

    // Null when the clip could not be loaded.
    const std::shared_ptr<engine::AudioClip>& Clip() const { return m_clip; }
    SoundType Type() const { return m_type; }

private:
    std::shared_ptr<engine::AudioClip> m_clip;
    SoundType m_type;
};

}  // namespace tidewake
