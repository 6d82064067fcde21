// Text counters that roll a number up over time.
#include "game/services/counter/TextCounterHandler.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/routine/Wait.h"
#include "framework/routine/RoutineHelper.h"
#include "game/services/counter/TextCounterListener.h"
#include "game/services/counter/TextCounterManager.h"

namespace tidewake {

void TextCounterHandler::addListener(engine::Ref<TextCounterListener> listener) {
    if (std::find(m_listeners.begin(), m_listeners.end(), listener) == m_listeners.end())
        m_listeners.push_back(listener);
}

void TextCounterHandler::removeListener(engine::Ref<TextCounterListener> listener) {
    auto it = std::find(m_listeners.begin(), m_listeners.end(), listener);
    if (it != m_listeners.end()) m_listeners.erase(it);
}

void TextCounterHandler::run(int64_t start, int64_t end) {
    engine::Ref<engine::Behaviour> host(m_textCounterMgr.get());
    if (!m_routine.isEmpty()) Zelkor::RoutineHelper::stopRoutine(host, m_routine);
    Zelkor::RoutineHelper::startRoutine(host, m_routine, coRun(start, end));
    // A roll-up that ended in its first step forgot its handle before it was stored.
    if (!m_routine.isRunning()) m_routine = {};
}

void TextCounterHandler::stop() {
    if (m_routine.isEmpty()) return;
    Zelkor::RoutineHelper::stopRoutine(engine::Ref<engine::Behaviour>(m_textCounterMgr.get()), m_routine);
}

void TextCounterHandler::Dispose() {
    // A roll-up left running would keep writing to the new scene's texts and could not be
    // stopped by the next one: it ends with its listeners.
    stop();
    m_routine = {};
    m_sumDelta = 0.0f;
    m_listeners.clear();
}

engine::Routine TextCounterHandler::coRun(int64_t start, int64_t end) {
    m_sumDelta = 0.0f;
    float value = static_cast<float>(start);
    const float target = static_cast<float>(end);
    while (value != target) {
        m_sumDelta += engine::Time::unscaledDeltaTime();
        value = value + (target - value) * std::min(1.0f, m_sumDelta / m_countTime);
        // A copy: a listener's setCount may register or drop listeners.
        for (const engine::Ref<TextCounterListener>& listener : std::vector(m_listeners))
            if (TextCounterListener* l = listener.get()) l->setCount(value);
        co_await engine::nextFrame();
    }
    m_routine = {};
}

}  // namespace tidewake
