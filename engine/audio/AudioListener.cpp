/*
 * Keeps the master volume and the pause flag in one state shared by all listeners, and registers
 * reset() with the state registry.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
struct ListenerState {
    float volume = 1.0f;
    bool paused = false;
};
// Built on first use, so it is ready even for a call made during static initialization elsewhere.
ListenerState& state() {
    static ListenerState s;
    return s;
}
}  // namespace

float AudioListener::volume() { return state().volume; }

void AudioListener::setVolume(float volume) {
    state().volume = std::isnan(volume) ? 0.0f : std::fmin(std::fmax(volume, 0.0f), 1.0f);
}

bool AudioListener::pause() { return state().paused; }

void AudioListener::setPause(bool paused) { state().paused = paused; }

void AudioListener::reset() { state() = ListenerState{}; }

namespace {
const StateReset kAudioListenerReset{ResetOrder::kAudio, "AudioListener", &AudioListener::reset};
}  // namespace

}  // namespace engine
