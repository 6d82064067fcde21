/*
 * Shows an effect's particle systems at a point and, depending on the play mode, starts a routine
 * that hides or disposes them later. Showing and hiding both go through setActiveSystems, which
 * skips systems that are gone.
 */
#include "framework/pool/ParticlePool.h"

#include <algorithm>

#include "engine/routine/Wait.h"

namespace Zelkor {

void ParticlePool::onAwake() { setActiveSystems(false); }

void ParticlePool::play(engine::Vector3 position, ePlay playStatus) {
    transform().setPosition(position);
    setActiveSystems(true);
    switch (playStatus) {
        case ePlay::AutoStop:
            startRoutine(coStop(playTime()));
            break;
        case ePlay::AutoDestroy:
            startRoutine(coDestroy(playTime()));
            break;
        case ePlay::None:
            break;
    }
}

float ParticlePool::playTime() const {
    float longest = 0.0f;
    // Durations of 1.5 and 3 seconds give 3; with no live system the result is 0.
    for (const auto& system : m_particleSystems)
        if (const engine::ParticleSystem* s = system.get()) longest = std::max(longest, s->duration());
    return longest;
}

void ParticlePool::pushPool() { setActiveSystems(false); }

void ParticlePool::setActiveSystems(bool active) {
    for (const auto& system : m_particleSystems)
        if (engine::ParticleSystem* s = system.get()) s->sceneObject().setActive(active);
}

engine::Routine ParticlePool::coStop(float waitTime) {
    co_await engine::seconds(waitTime);
    setActiveSystems(false);
}

engine::Routine ParticlePool::coDestroy(float waitTime) {
    co_await engine::seconds(waitTime);
    // Reaches the virtual pushPool() through Dispose(true), so a subclass decides where the effect
    // goes.
    Dispose();
}

}  // namespace Zelkor
