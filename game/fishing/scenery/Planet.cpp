/*
 * Turns the sky bodies and sets their glow from the day position. onUpdate reads that position
 * from the play scene found at start and skips the frame when the read fails.
 */
#include "game/fishing/scenery/Planet.h"

#include "framework/console/Console.h"

namespace tidewake {

void Planet::onAwake() {
    Zelkor::Console::assert_(static_cast<bool>(m_matSunGlow));
    Zelkor::Console::assert_(static_cast<bool>(m_matSunFlare));
    Zelkor::Console::assert_(static_cast<bool>(m_matMoonGlow));
    Zelkor::Console::assert_(static_cast<bool>(m_matMoonFlare));
}

void Planet::refresh(float dayEvaluate) {
    // The angle falls as the day advances: 0.25 gives 270 degrees and 0.75 gives 90. Both ends,
    // 360 and 0, are the same orientation, so the wrap shows no jump.
    transform().setEulerAngles(engine::Vector3(0.0f, 0.0f, 360.0f * (1.0f - dayEvaluate)));
    const auto power = [dayEvaluate](const std::shared_ptr<engine::Material>& mat, const engine::AnimationCurve& curve) {
        if (mat) mat->setFloat("_Power", curve.evaluate(dayEvaluate));
    };
    power(m_matSunGlow, m_curveSunGlowPower);
    power(m_matSunFlare, m_curveSunFlarePower);
    power(m_matMoonGlow, m_curveMoonGlowPower);
    power(m_matMoonFlare, m_curveMoonFlarePower);
}

void Planet::onUpdate() {
    float e = 0.0f;
    if (SceneryDay::read(m_playScene, e)) refresh(e);
}

}  // namespace tidewake
