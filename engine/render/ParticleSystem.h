#pragma once
// A particle system simulated simply: while emitting it emits rateOverTime particles a second
// (scaled time, in the update phase), for duration seconds or, when looping, for ever; each
// particle lives startLifetime seconds. Only the count of live particles is kept.
//
// States: playing (emitting, or a finished one-shot whose last particles still live), paused,
// and stopped (not emitting and no particle alive). stop() ends the emission at once;
// isPlaying is then false, and isStopped turns true when the last particle has died (at once
// with StopBehavior::StopEmittingAndClear). With playOnAwake (the default) the system restarts
// each time its object becomes active; deactivating the object stops and clears it.

#include <cstdint>
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

enum class ParticleSystemStopBehavior : int32_t { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem : public Behaviour {
public:
    ParticleSystem() = default;

    // ---- main module ----
    // Seconds of one emission cycle; 5 by default, at least 0.05.
    float duration() const { return m_duration; }
    void setDuration(float seconds);
    bool loop() const { return m_loop; }
    void setLoop(bool loop) { m_loop = loop; }
    // Seconds each particle lives; 5 by default.
    float startLifetime() const { return m_startLifetime; }
    void setStartLifetime(float seconds) { m_startLifetime = seconds; }
    bool playOnAwake() const { return m_playOnAwake; }
    void setPlayOnAwake(bool play) { m_playOnAwake = play; }
    // Live particles are capped at this; 1000 by default.
    int32_t maxParticles() const { return m_maxParticles; }
    void setMaxParticles(int32_t n) { m_maxParticles = n < 0 ? 0 : n; }
    // Multiplies the time the system advances by; 1 by default.
    float simulationSpeed() const { return m_simulationSpeed; }
    void setSimulationSpeed(float s) { m_simulationSpeed = s; }

    // ---- emission module ----
    bool emissionEnabled() const { return m_emissionEnabled; }
    void setEmissionEnabled(bool enabled) { m_emissionEnabled = enabled; }
    // Particles per second; 10 by default (negative counts as 0).
    float emissionRateOverTime() const { return m_rate; }
    void setEmissionRateOverTime(float rate) { m_rate = rate; }

    // ---- control ----
    // Starts (from the cycle's start when stopped) or resumes after a pause; also the child
    // systems when withChildren.
    void play(bool withChildren = true);
    // Ends the emission (and clears the particles with StopEmittingAndClear).
    void stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Freezes the simulation; play() resumes.
    void pause(bool withChildren = true);
    // Removes every live particle (the emission goes on).
    void clear(bool withChildren = true);
    // Advances the system by seconds as if that much time passed (also while paused).
    void simulate(float seconds);

    bool isPlaying() const { return m_playing && !m_paused; }
    bool isPaused() const { return m_paused; }
    bool isStopped() const { return !m_playing && !m_paused && m_ages.empty(); }
    bool isEmitting() const { return m_emitting && !m_paused; }
    // True while emitting or while particles live.
    bool isAlive() const { return m_emitting || !m_ages.empty(); }
    int32_t particleCount() const { return static_cast<int32_t>(m_ages.size()); }
    // Seconds into the current cycle.
    float time() const { return m_time; }

    void onEnable() override;
    void onDisable() override;
    void onUpdate() override;

private:
    template <class F>
    void forSystems(bool withChildren, F&& f);
    void advance(float seconds);
    void restart();

    float m_duration = 5.0f;
    bool m_loop = true;
    float m_startLifetime = 5.0f;
    bool m_playOnAwake = true;
    int32_t m_maxParticles = 1000;
    float m_simulationSpeed = 1.0f;
    bool m_emissionEnabled = true;
    float m_rate = 10.0f;

    bool m_playing = false;
    bool m_emitting = false;
    bool m_paused = false;
    float m_time = 0.0f;
    double m_emitCarry = 0.0;  // fractional particles owed
    std::vector<float> m_ages;
};

}  // namespace engine
