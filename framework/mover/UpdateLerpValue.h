#pragma once
// A float interpolation over a time, stepped by its owner: update(dt) reports (done, value).

#include <functional>

namespace Zelkor {

class UpdateLerpValue {
public:
    using Callback = std::function<void(bool done, float value)>;

    // From startValue to endValue over updateTime seconds; elapsed back to 0.
    void initialize(float startValue, float endValue, float updateTime);
    // Adds dt seconds and reports (true, end) once the time is reached, else (false, the linear
    // value). A missing callback is logged; the time still advances.
    void update(float dt, const Callback& callback);

    float elapsedTime() const { return m_elapsedTime; }

private:
    float m_updateTime = 0.0f;
    float m_elapsedTime = 0.0f;
    float m_startValue = 0.0f;
    float m_endValue = 0.0f;
};

}  // namespace Zelkor
