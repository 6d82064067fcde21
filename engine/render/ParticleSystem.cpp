/*
 * Keeps one age per live particle and moves them all on in advance(), which both the frame update
 * and simulate() feed with seconds. Each step ages the particles, drops the expired ones, adds
 * births while emitting, then moves the cycle time. The control calls only change flags, the clock
 * and the age list, so their effect on births and deaths shows at the next advance().
 */
#include "engine/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

// The floor keeps the divisor of the fmod in advance() above zero; a NaN fails the comparison and
// also becomes 0.05.
void ParticleSystem::setDuration(float seconds) { m_duration = seconds >= 0.05f ? seconds : 0.05f; }

template <class F>
void ParticleSystem::forSystems(bool withChildren, F&& f) {
    if (!withChildren) {
        f(*this);
        return;
    }
    for (const Ref<ParticleSystem>& ps : getComponentsInChildren<ParticleSystem>(true))
        if (ParticleSystem* p = ps.get()) f(*p);
}

void ParticleSystem::restart() {
    m_playing = true;
    m_emitting = true;
    m_paused = false;
    m_time = 0.0f;
    m_emitCarry = 0.0;
}

// A paused system resumes where it was, and one already playing is left alone, so repeated calls
// do not rewind it. A restart keeps particles still alive from an earlier run.
void ParticleSystem::play(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& p) {
        if (p.m_paused) {
            p.m_paused = false;
            return;
        }
        if (!p.m_playing) p.restart();
    });
}

void ParticleSystem::stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    forSystems(withChildren, [behavior](ParticleSystem& p) {
        p.m_playing = false;
        p.m_emitting = false;
        // Lifting the pause lets particles left by StopEmitting go on ageing in onUpdate() until
        // they die.
        p.m_paused = false;
        p.m_time = 0.0f;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) p.m_ages.clear();
    });
}

void ParticleSystem::pause(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& p) {
        // An idle system with no particles is not marked paused, or isStopped() would turn false
        // for it.
        if (p.m_playing || !p.m_ages.empty()) p.m_paused = true;
    });
}

void ParticleSystem::clear(bool withChildren) {
    forSystems(withChildren, [](ParticleSystem& p) { p.m_ages.clear(); });
}

void ParticleSystem::simulate(float seconds) { advance(seconds); }

void ParticleSystem::onEnable() {
    if (m_playOnAwake) {
        m_ages.clear();
        restart();
    }
}

void ParticleSystem::onDisable() { stop(false, ParticleSystemStopBehavior::StopEmittingAndClear); }

void ParticleSystem::onUpdate() {
    if (!m_paused) advance(Time::deltaTime());
}

void ParticleSystem::advance(float seconds) {
    const float dt = seconds * m_simulationSpeed;
    // Written as a negation so that a NaN step is rejected along with zero and negative ones.
    if (!(dt > 0.0f)) return;
    for (float& age : m_ages) age += dt;
    // Expired particles go before the births, so their places count as room under the cap.
    std::erase_if(m_ages, [this](float age) { return age >= m_startLifetime; });
    if (m_emitting) {
        // Time of this step inside the emission: a one-shot emits only until its duration ends.
        const float emitTime = m_loop ? dt : std::fmin(dt, m_duration - m_time);
        if (m_emissionEnabled && m_rate > 0.0f && emitTime > 0.0f) {
            // The carry makes the rate independent of step length: at 10 a second, a 0.25 s step
            // owes 2.5, so 2 are born and 0.5 waits for the next step.
            m_emitCarry += static_cast<double>(m_rate) * static_cast<double>(emitTime);
            const double room = static_cast<double>(m_maxParticles) - static_cast<double>(m_ages.size());
            const double whole = std::floor(m_emitCarry);
            // Converted only within the room left, so the cast stays in range.
            const auto born = static_cast<int64_t>(std::clamp(whole, 0.0, std::fmax(room, 0.0)));
            // Takes off the whole number owed, not the number born, so births refused by the cap
            // are dropped instead of bursting out later.
            m_emitCarry -= whole;
            // Births spread evenly over the emitting part of the step, so a long step ages its
            // early particles as much as many short steps would.
            for (int64_t j = 0; j < born; ++j) {
                // With 2 births in a 0.25 s step, they fall at 0.125 and 0.25 and start with ages
                // 0.125 and 0.
                const float birth = emitTime * static_cast<float>(j + 1) / static_cast<float>(born);
                const float age = dt - birth;
                if (age < m_startLifetime) m_ages.push_back(age < 0.0f ? 0.0f : age);
            }
        }
        m_time += dt;
        if (m_loop) {
            // Keeps the overshoot: with a duration of 5, 4.9 plus 0.3 wraps to about 0.2.
            m_time = std::fmod(m_time, m_duration);
        } else if (m_time >= m_duration) {
            m_time = m_duration;
            m_emitting = false;
        }
    }
    // A finished one-shot stops playing once its last particle has died.
    if (m_playing && !m_emitting && m_ages.empty()) m_playing = false;
}

}  // namespace engine
