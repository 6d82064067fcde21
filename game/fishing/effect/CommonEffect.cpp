// Pooled world effects of the fishing scene.
#include "game/fishing/effect/CommonEffect.h"

#include "engine/core/Time.h"
#include "engine/ui/RectTransform.h"
#include "framework/console/Console.h"
#include "framework/ui/CanvasHelper.h"

namespace tidewake {

void CommonEffect::onAwake() { Zelkor::Console::assert_(static_cast<bool>(m_effect)); }

void CommonEffect::initialize(engine::Vector3 pos, engine::Vector3 rotation, engine::Vector3 scale) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(&transform())) {
        engine::Ref<engine::Canvas> canvas = s_canvasSource ? s_canvasSource() : engine::Ref<engine::Canvas>();
        if (canvas) {
            auto* canvasRect = dynamic_cast<engine::RectTransform*>(&canvas->transform());
            transform().setParent(canvasRect, false);
            rect->setAnchoredPosition(Zelkor::CanvasHelper::worldToCanvasPosition(
                canvas->renderCamera(), engine::Ref<engine::RectTransform>(canvasRect), pos));
        }
    } else {
        transform().setPosition(pos);
    }
    transform().setLocalEulerAngles(rotation);
    transform().setLocalScale(scale);
}

void CommonEffect::onEnable() {
    if (m_coUpdate.isRunning()) stopRoutine(m_coUpdate);
    m_coUpdate = startRoutine(coUpdate());
}

engine::Routine CommonEffect::coUpdate() {
    m_sumDelta = 0.0f;
    // The first count waits a frame: enabling happens inside the pool's pop, and an effect that
    // returned there would be recorded as handed out after it was already back.
    co_await m_WFSZero;
    while (true) {
        // Tested again on each pass, so an effect with a negative duration starts counting once
        // setDuration gives it zero or more.
        if (m_duration >= 0.0f) {
            m_sumDelta += engine::Time::deltaTime();
            if (m_sumDelta >= m_duration) {
                // Cleared before Dispose, so that Dispose does not try to stop the routine it is
                // being called from.
                m_coUpdate = {};
                Dispose();
                co_return;
            }
        }
        co_await m_WFSZero;
    }
}

void CommonEffect::Dispose(bool disposing) {
    if (disposing && m_coUpdate.isRunning()) {
        stopRoutine(m_coUpdate);
        m_coUpdate = {};
    }
    GameBasePool::Dispose(disposing);
}

}  // namespace tidewake
