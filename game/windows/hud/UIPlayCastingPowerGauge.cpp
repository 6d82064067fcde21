/*
 * Fills the gauge in a routine and turns the fill into cast power. The gauge image itself holds
 * the value: the routine adds to it each frame and getCastingPowerAndStop() reads it back. Once
 * the gauge is full the routine ends and leaves an endless blink running on the canvas group.
 */
#include "game/windows/hud/UIPlayCastingPowerGauge.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"

namespace tidewake {

namespace {
constexpr float kBlinkAlpha = 0.3f;
constexpr float kBlinkTime = 0.35f;
}  // namespace

void UIPlayCastingPowerGauge::onAwake() {
    Zelkor::Console::assert_(m_castingBg.isValid(), "m_castingBg is null");
    Zelkor::Console::assert_(m_imgGauge.isValid(), "m_imgGauge is null");
    Zelkor::Console::assert_(m_canvasGroup.isValid(), "m_canvasGroup is null");
}

// Hiding also drops the routine handle, so a second call with false has nothing to stop.
void UIPlayCastingPowerGauge::setAcitve(bool active) {
    if (active) {
        sceneObject().setActive(true);
        m_coMoveCastingBar = startRoutine(coMoveCastingBar());
        return;
    }
    reset();
    if (m_coMoveCastingBar) stopRoutine(m_coMoveCastingBar);
    m_coMoveCastingBar = {};
    sceneObject().setActive(false);
}

float UIPlayCastingPowerGauge::getCastingPowerAndStop() {
    stopRoutine(m_coMoveCastingBar);
    if (engine::CanvasGroup* group = m_canvasGroup.get()) {
        // The blink loops without end and must be killed before the alpha is set, or it would
        // change the alpha again.
        engine::Tweens::kill(*group);
        group->setAlpha(1.0f);
    }
    return fill();
}

void UIPlayCastingPowerGauge::reset() { setFill(0.0f); }

engine::Routine UIPlayCastingPowerGauge::coMoveCastingBar() {
    setFill(0.0f);
    while (fill() < 1.0f) {
        // At 60 frames a second each step adds 1.2 / 60 = 0.02, so the gauge fills in about 0.83
        // s. The clamp stops the last step at 1, which ends the loop.
        setFill(std::min(1.0f, fill() + kFillPerSecond * engine::Time::deltaTime()));
        co_await engine::nextFrame();
    }
    if (engine::CanvasGroup* group = m_canvasGroup.get())
        engine::UiTweens::fade(*group, kBlinkAlpha, kBlinkTime)
            .setEase(engine::Ease::Linear)
            .setLoops(-1, engine::LoopType::Yoyo);
}

void UIPlayCastingPowerGauge::setFill(float value) {
    if (engine::Image* image = m_imgGauge.get()) image->setFillAmount(value);
}

// Without a gauge image the fill reads 0, and so does the cast power.
float UIPlayCastingPowerGauge::fill() const {
    const engine::Image* image = m_imgGauge.get();
    return image ? image->fillAmount() : 0.0f;
}

}  // namespace tidewake
