#pragma once
// The listeners of one kind and the roll-up they follow: the shown value moves from start to
// end over 0.5 s of unscaled time, fast at first and slowing down.

#include <cstdint>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace tidewake {

class TextCounterListener;
class TextCounterManager;

class TextCounterHandler {
public:
    explicit TextCounterHandler(engine::Ref<TextCounterManager> manager) : m_textCounterMgr(manager) {}

    // Adds a listener unless it is already there.
    void addListener(engine::Ref<TextCounterListener> listener);
    void removeListener(engine::Ref<TextCounterListener> listener);
    // Stops a running roll-up and starts a new one from start (on the manager's component).
    void run(int64_t start, int64_t end);
    void stop();
    // Stops the roll-up, resets the sum and forgets every listener.
    void Dispose();

    bool isRunning() const { return !m_routine.isEmpty(); }
    const std::vector<engine::Ref<TextCounterListener>>& listeners() const { return m_listeners; }

private:
    engine::Routine coRun(int64_t start, int64_t end);

    engine::RoutineHandle m_routine;
    engine::Ref<TextCounterManager> m_textCounterMgr;
    std::vector<engine::Ref<TextCounterListener>> m_listeners;
    float m_sumDelta = 0.0f;
    float m_countTime = 0.5f;
};

}  // namespace tidewake
