#pragma once
// The ear of the scene (usually on the main camera) and the global audio switches: the master
// volume and the pause of every source. Headless: the volume is only state; the pause holds
// every source's play position (their isPlaying stays as it was).

#include "engine/core/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    // Master volume 0..1 (1 by default); values outside are clamped, NaN reads as 0.
    static float volume();
    static void setVolume(float volume);
    // True: no source advances its play position.
    static bool pause();
    static void setPause(bool paused);
    // Volume 1, not paused (between tests).
    static void reset();
};

}  // namespace engine
