#include "engine/device/DeferredAnswers.h"

namespace engine {

void DeferredAnswers::answer(std::function<void()> work) {
    {
        std::lock_guard lock(m_mutex);
        if (m_deferred) {
            m_pending.push_back(std::move(work));
            return;
        }
    }
    work();
}

void DeferredAnswers::setDeferred(bool deferred) {
    std::lock_guard lock(m_mutex);
    m_deferred = deferred;
}

std::size_t DeferredAnswers::answerPending() {
    std::size_t count = pendingCount();
    std::size_t answered = 0;
    for (; answered < count; ++answered) {
        std::function<void()> work;
        {
            std::lock_guard lock(m_mutex);
            if (m_pending.empty()) break;
            work = std::move(m_pending.front());
            m_pending.pop_front();
        }
        work();
    }
    return answered;
}

std::size_t DeferredAnswers::pendingCount() const {
    std::lock_guard lock(m_mutex);
    return m_pending.size();
}

void DeferredAnswers::reset() {
    std::deque<std::function<void()>> dropped;
    std::lock_guard lock(m_mutex);
    m_deferred = false;
    dropped.swap(m_pending);
}

}  // namespace engine
