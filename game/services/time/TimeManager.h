#pragma once
// The game's time service beside the framework's: measures real frame time and keeps a time
// scale that reads 0 while the application is in the background. Kept across scene loads.

#include "framework/singleton/ComponentSingleton.h"

namespace tidewake {

class TimeManager : public Zelkor::ComponentSingleton<TimeManager> {
public:
    // Starts measuring from now. Once, at start-up.
    void initailize();

    float timeScale() const { return m_timeScale; }
    // Sets the scale and the one restored after the background.
    void setTimeScale(float scale) {
        m_timeScale = scale;
        m_tempTimeScale = scale;
    }
    // Real seconds of the last frame times the scale.
    float updateDelta() const { return m_updateDelta * m_timeScale; }
    // The engine's fixed step times the scale.
    float fixedDelta() const;
    bool isInitialized() const { return m_isInitialized; }

protected:
    void onUpdate() override;
    void onApplicationPause(bool paused) override;

private:
    static float realtimeSinceStartup();

    float m_timeScale = 1.0f;
    float m_tempTimeScale = 1.0f;
    float m_updateDelta = 0.0f;
    float m_prevRealTime = 0.0f;
    bool m_isInitialized = false;
};

}  // namespace tidewake
