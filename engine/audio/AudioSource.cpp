/*
 * Moves the play positions of all sources as frames pass. Each source enters a shared registry
 * when constructed and leaves it when destroyed, and the audio phase hook runs advanceAll over
 * that list. The playback calls only change flags, positions and the one-shot list; time passes in
 * advance(), which moves the clip and counts down the one-shots. One pause flag covers both.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/PhaseBinding.h"

namespace engine {

namespace {

// Holds plain pointers without owning them; each source's destructor must take its own out, or
// advanceAll would use a dangling one.
struct Registry {
    std::vector<AudioSource*> sources;  // creation order
};

// Never destroyed: objects and tweens may outlive other statics at exit.
Registry& registry() {
    static Registry* r = new Registry;
    return *r;
}

void ensureHooked() {
    static PhaseBinding* binding = new PhaseBinding{
        {FrameSchedule::kAudio, [](const FrameContext& frame) { AudioSource::advanceAll(frame.unscaledDeltaTime); }}};
    binding->ensure();
}

// fmax alone would turn NaN into lo; the test makes it 0 whatever the range.
float clampOrZero(float v, float lo, float hi) {
    return std::isnan(v) ? 0.0f : std::fmin(std::fmax(v, lo), hi);
}

}  // namespace

AudioSource::AudioSource() {
    registry().sources.push_back(this);
    ensureHooked();
}

AudioSource::~AudioSource() { std::erase(registry().sources, this); }

void AudioSource::setClip(std::shared_ptr<AudioClip> clip) {
    m_clip = std::move(clip);
    m_playing = false;
    m_position = 0.0;
    // The pause flag also holds the one-shots, so clearing it while some remain would set them
    // going again.
    if (m_oneShots.empty()) m_paused = false;
}

void AudioSource::setVolume(float volume) { m_volume = clampOrZero(volume, 0.0f, 1.0f); }

void AudioSource::setPitch(float pitch) { m_pitch = clampOrZero(pitch, 0.0f, 3.0f); }

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        Log::warning("Can not play a disabled audio source ('" + name() + "')");
        return;
    }
    if (!m_clip) return;
    m_playing = true;
    m_paused = false;
    m_position = 0.0;
}

void AudioSource::stop() {
    m_playing = false;
    m_paused = false;
    m_position = 0.0;
    m_oneShots.clear();
}

void AudioSource::pause() {
    if (m_playing || !m_oneShots.empty()) m_paused = true;
}

void AudioSource::unpause() { m_paused = false; }

void AudioSource::playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    (void)volumeScale;
    if (!clip) {
        Log::warning("playOneShot without a clip on '" + name() + "'; nothing plays");
        return;
    }
    if (!isActiveAndEnabled()) {
        Log::warning("Can not play a disabled audio source ('" + name() + "')");
        return;
    }
    // This also resumes a paused clip, since the flag is shared, and it happens even when a
    // zero-length one-shot is not added.
    m_paused = false;
    // Read before the clip is moved from below.
    const double length = clip->length();
    if (length > 0.0) m_oneShots.push_back({std::move(clip), length});
}

bool AudioSource::isPlaying() const { return !m_paused && (m_playing || !m_oneShots.empty()); }

void AudioSource::setTime(float seconds) {
    if (!m_clip) return;
    m_position = clampOrZero(seconds, 0.0f, m_clip->length());
}

int32_t AudioSource::timeSamples() const {
    if (!m_clip) return 0;
    // The clamp keeps rounding in the float length from giving a count past the clip's last
    // sample.
    const double s = std::floor(m_position * m_clip->frequency());
    return static_cast<int32_t>(std::clamp(s, 0.0, static_cast<double>(m_clip->samples())));
}

void AudioSource::setTimeSamples(int32_t samples) {
    if (!m_clip) return;
    m_position = static_cast<double>(std::clamp(samples, 0, m_clip->samples())) / m_clip->frequency();
}

void AudioSource::onEnable() {
    // play() refuses a source that is not active and enabled, so the source must already count as
    // enabled when this runs.
    if (m_playOnAwake && m_clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::advance(double seconds) {
    if (m_paused || !isActiveAndEnabled()) return;
    const double d = seconds * m_pitch;
    if (m_playing) {
        const double length = m_clip ? m_clip->length() : 0.0;
        m_position += d;
        if (m_position >= length) {
            // A zero length goes to the other branch even when looping, as fmod by 0 gives NaN.
            // Otherwise the overshoot carries over: in a 3 s loop, 2.75 plus 0.5 is 3.25 and wraps
            // to 0.25.
            if (m_loop && length > 0.0) {
                m_position = std::fmod(m_position, length);
            } else {
                m_position = length;
                m_playing = false;
            }
        }
    }
    // The remaining time is in clip seconds, so at pitch 2 a 1 s one-shot is gone after 0.5 s, and
    // at pitch 0 it stays.
    for (OneShot& s : m_oneShots) s.remaining -= d;
    std::erase_if(m_oneShots, [](const OneShot& s) { return s.remaining <= 0.0; });
}

void AudioSource::advanceAll(float unscaledSeconds) {
    if (AudioListener::pause()) return;
    // A negative or non-finite frame time counts as 0, yet the sources are still advanced, so a
    // clip already at its end still stops or wraps.
    const double dt = std::isfinite(unscaledSeconds) && unscaledSeconds > 0.0f ? unscaledSeconds : 0.0;
    // Advancing calls nothing outside the sources, so the list cannot change meanwhile.
    for (AudioSource* s : registry().sources) s->advance(dt);
}

}  // namespace engine
