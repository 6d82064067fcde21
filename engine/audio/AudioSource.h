#pragma once
// Plays audio clips on a scene object. Headless and exact: no sound is made, but the play
// position advances with unscaled frame time (times the pitch) in phase 8 of each frame, after
// the tweens (so a volume fade and the position move in the same phase), through a hook added
// to the current Player when the first source is made.
//
// A source that is played in a frame before phase 8 advances by that whole frame. A non-looping
// clip that reaches its end stops by itself with the play position left at the clip's length
// (so "the position reached the length" can be seen); a looping one wraps. A one-shot plays
// alongside the clip and counts in isPlaying until it has run its length. Disabling the source
// or its object stops it; enabling it plays its clip again when playOnAwake is set.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    AudioSource();
    ~AudioSource() override;

    const std::shared_ptr<AudioClip>& clip() const { return m_clip; }
    // Sets (or clears, nullptr) the clip; stops what the source was playing of its clip and
    // puts the position at 0. One-shots go on.
    void setClip(std::shared_ptr<AudioClip> clip);
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // 0..1 (1 by default); values outside are clamped, NaN reads as 0.
    float volume() const { return m_volume; }
    void setVolume(float volume);
    // Speed of the play position, 0..3 (1 by default; reverse play is not modelled).
    float pitch() const { return m_pitch; }
    void setPitch(float pitch);
    bool mute() const { return m_mute; }
    void setMute(bool mute) { m_mute = mute; }
    // Plays the clip each time the source becomes enabled on an active object (true by default).
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool play) { m_playOnAwake = play; }

    // Plays the clip from the start (also when it was playing or paused). Without a clip nothing
    // plays; on a disabled source or an inactive object it logs a warning and nothing plays.
    void play();
    // Stops the clip and every one-shot; the position goes back to 0.
    void stop();
    // Holds the position of the clip and one-shots while something plays; isPlaying reads false.
    void pause();
    // Goes on from where pause() held it.
    void unpause();
    // Plays a clip once alongside the source's own, at volumeScale (0..1, not modelled further);
    // a missing clip or a disabled source logs a warning and plays nothing. Ends a pause.
    void playOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);

    // True while the clip or a one-shot plays and the source is not paused.
    bool isPlaying() const;
    bool isPaused() const { return m_paused; }
    // Play position of the clip in seconds (0..length); setting it moves the position (clamped,
    // ignored without a clip).
    float time() const { return static_cast<float>(m_position); }
    void setTime(float seconds);
    // Play position of the clip in samples (0..samples).
    int32_t timeSamples() const;
    void setTimeSamples(int32_t samples);
    // One-shots still playing.
    std::size_t oneShotCount() const { return m_oneShots.size(); }

    // Phase 8 (the hook calls it): advances every source by this unscaled frame time.
    static void advanceAll(float unscaledSeconds);

protected:
    void onEnable() override;
    void onDisable() override;

private:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double remaining;  // seconds
    };
    void advance(double seconds);

    std::shared_ptr<AudioClip> m_clip;
    bool m_loop = false;
    float m_volume = 1.0f;
    float m_pitch = 1.0f;
    bool m_mute = false;
    bool m_playOnAwake = true;
    bool m_playing = false;  // the clip plays (paused or not)
    bool m_paused = false;
    double m_position = 0.0;  // seconds into the clip
    std::vector<OneShot> m_oneShots;
};

}  // namespace engine
