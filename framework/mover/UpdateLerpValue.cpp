/*
 * Steps a linear interpolation by elapsed time and reports it through the callback; once the time
 * is reached, every further update reports the end value as done again.
 */
#include "framework/mover/UpdateLerpValue.h"

#include "framework/console/Console.h"

namespace Zelkor {

void UpdateLerpValue::initialize(float startValue, float endValue, float updateTime) {
    m_startValue = startValue;
    m_endValue = endValue;
    m_updateTime = updateTime;
    m_elapsedTime = 0.0f;
}

void UpdateLerpValue::update(float dt, const Callback& callback) {
    Console::assert_(static_cast<bool>(callback), "callback is null");
    m_elapsedTime += dt;
    if (m_updateTime <= m_elapsedTime) {
        if (callback) callback(true, m_endValue);
        return;
    }
    // From 10 to 20 over 2 seconds, 0.5 elapsed gives 12.5.
    const float value = m_startValue + (m_endValue - m_startValue) * (m_elapsedTime / m_updateTime);
    if (callback) callback(false, value);
}

}  // namespace Zelkor
