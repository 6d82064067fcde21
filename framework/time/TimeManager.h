#pragma once
// The framework's time facade over the engine's time, as a plain singleton: frame times, the
// time scale, and a pause that remembers the scale in force before it.

#include <algorithm>

#include "engine/core/Time.h"
#include "framework/singleton/PlainSingleton.h"

namespace Zelkor {

template <class T>
class TimeManager : public PlainSingleton<T> {
public:
    virtual ~TimeManager() = default;

    // Scaled frame time in seconds (usually 1/60).
    float deltaTime() const { return engine::Time::deltaTime(); }
    // Smoothed scaled frame time in seconds.
    float smoothDeltaTime() const { return engine::Time::smoothDeltaTime(); }
    // Seconds between fixed steps (0.02).
    float fixedDeltaTime() const { return engine::Time::fixedDeltaTime(); }
    // Frame time ignoring the time scale.
    float unscaledDeltaTime() const { return engine::Time::unscaledDeltaTime(); }
    // Unscaled frame time clamped to [0, 0.2] s (a hitch counts as 0.2).
    float clampedUnscaledDeltaTime() const {
        return std::clamp(engine::Time::unscaledDeltaTime(), 0.0f, 0.2f);
    }
    float timeScale() const { return engine::Time::timeScale(); }
    void setTimeScale(float scale) { engine::Time::setTimeScale(scale); }
    // True while pause() is in force.
    bool isPause() const { return m_isPause; }

    // Remembers the scale and sets it to 0; nothing when already paused.
    virtual void pause() {
        if (m_isPause) return;
        m_oldTimeScale = engine::Time::timeScale();
        engine::Time::setTimeScale(0.0f);
        m_isPause = true;
    }
    // Restores the remembered scale; nothing when not paused.
    virtual void resume() {
        if (!m_isPause) return;
        m_isPause = false;
        if (m_oldTimeScale >= 0.0f) engine::Time::setTimeScale(m_oldTimeScale);
    }
    // Remembers the current scale (independent of pause/resume).
    void keepTimeScale() { m_keepTimeScale = engine::Time::timeScale(); }
    // Sets the scale to the kept one (0 when nothing was kept).
    void unkeepTimeScale() { engine::Time::setTimeScale(m_keepTimeScale); }

protected:
    TimeManager() = default;

private:
    bool m_isPause = false;
    float m_oldTimeScale = -1.0f;
    float m_keepTimeScale = 0.0f;
};

}  // namespace Zelkor
