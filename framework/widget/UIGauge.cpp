/*
 * Drives an image's fill either in one write or through a routine that adds speed times frame time
 * each frame. setFillAmount first stops the routine held in m_routine, so two animations never
 * write the same image. The image is looked up on awake; without one, a request changes no fill.
 */
#include "framework/widget/UIGauge.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"

namespace Zelkor {

void UIGauge::onAwake() {
    m_image = getComponent<engine::Image>();
    Console::assert_(m_image.isValid());
}

void UIGauge::setFillAmount(float value, bool isAni, float aniV) {
    stopRoutine();
    engine::Image* image = m_image.get();
    if (!image) return;
    // Without a positive speed the fill would never arrive.
    if (!isAni || !(aniV > 0.0f)) {
        image->setFillAmount(value);
        return;
    }
    RoutineHelper::startRoutine(engine::Ref<engine::Behaviour>(this), m_routine, coFill(value, aniV));
}

void UIGauge::stopRoutine() { RoutineHelper::stopRoutine(engine::Ref<engine::Behaviour>(this), m_routine); }

float UIGauge::getFillAmount() const {
    const engine::Image* image = m_image.get();
    return image ? image->fillAmount() : 0.0f;
}

engine::Routine UIGauge::coFill(float value, float aniV) {
    float cur = getFillAmount();
    // The direction is fixed before the loop; a fill already at value skips the loop without a
    // write.
    const bool up = cur < value;
    while (up ? cur < value : cur > value) {
        engine::Image* image = m_image.get();
        if (!image) co_return;
        const float step = aniV * engine::Time::deltaTime();
        cur = up ? cur + step : cur - step;
        // Clamped so the last step lands on value: from 0.9 to 1 with a step of 0.25, cur becomes
        // 1.15 but 1 is written, and the loop then ends.
        image->setFillAmount(up ? std::min(cur, value) : std::max(cur, value));
        co_await engine::nextFrame();
    }
}

}  // namespace Zelkor
