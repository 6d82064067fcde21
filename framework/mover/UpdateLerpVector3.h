#pragma once
// A vector interpolation over a time, stepped by its owner: update(dt) reports (done, value).

#include <functional>

#include "engine/core/math/Vector3.h"

namespace Zelkor {

class UpdateLerpVector3 {
public:
    using Callback = std::function<void(bool done, engine::Vector3 value)>;

    // From startValue to endValue over updateTime seconds; elapsed back to 0.
    void initialize(engine::Vector3 startValue, engine::Vector3 endValue, float updateTime);
    // Adds dt seconds and reports (true, end) once the time is reached, else (false, the linear
    // value). A missing callback is logged; the time still advances.
    void update(float dt, const Callback& callback);

    float elapsedTime() const { return m_elapsedTime; }

private:
    float m_updateTime = 0.0f;
    float m_elapsedTime = 0.0f;
    engine::Vector3 m_startValue;
    engine::Vector3 m_endValue;
};

}  // namespace Zelkor
