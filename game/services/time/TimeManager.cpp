// The game's clock.
#include "game/services/time/TimeManager.h"

#include "engine/core/Time.h"

namespace tidewake {

void TimeManager::initailize() {
    m_isInitialized = true;
    m_prevRealTime = realtimeSinceStartup();
}

float TimeManager::fixedDelta() const { return engine::Time::fixedDeltaTime() * m_timeScale; }

void TimeManager::onUpdate() {
    // Before initailize() there is no valid previous reading, so the first delta would span
    // everything since start-up.
    if (!m_isInitialized) return;
    const float now = realtimeSinceStartup();
    m_updateDelta = now - m_prevRealTime;
    m_prevRealTime = now;
}

void TimeManager::onApplicationPause(bool paused) {
    if (paused) {
        // Only the live scale drops to 0; m_tempTimeScale keeps the value to restore, so a scale
        // of 2 reads 0 in the background and 2 again on return.
        m_timeScale = 0.0f;
        return;
    }
    m_timeScale = m_tempTimeScale;
    // The time away is not one long frame.
    m_prevRealTime = realtimeSinceStartup();
}

float TimeManager::realtimeSinceStartup() { return static_cast<float>(engine::Time::realtimeSinceStartup()); }

}  // namespace tidewake
