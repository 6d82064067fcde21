#pragma once
// Tween shortcuts on an audio source (the target the tweens are killed by is the source).

#include "engine/tween/Tween.h"

namespace engine {

class AudioSource;

class AudioTweens {
public:
    // Volume from its value at start-up to `end` (0..1) over `duration` seconds.
    static Tween volume(AudioSource& source, float end, float duration);
};

}  // namespace engine
