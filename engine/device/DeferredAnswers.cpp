/*
 * Runs answers at once or holds them in a first-in, first-out queue. The work always runs with the
 * queue lock released, so an answer may add another one or reset the queue.
 */
#include "engine/device/DeferredAnswers.h"

namespace engine {

void DeferredAnswers::answer(std::function<void()> work) {
    {
        auto queue = m_queue.lock();
        if (queue->deferred) {
            queue->pending.push_back(std::move(work));
            return;
        }
    }
    work();
}

void DeferredAnswers::setDeferred(bool deferred) { m_queue.lock()->deferred = deferred; }

std::size_t DeferredAnswers::answerPending() {
    // The count is fixed up front: with two held answers that each defer another, this call runs
    // two and leaves two.
    std::size_t count = pendingCount();
    std::size_t answered = 0;
    for (; answered < count; ++answered) {
        std::function<void()> work;
        {
            auto queue = m_queue.lock();
            if (queue->pending.empty()) break;
            work = std::move(queue->pending.front());
            queue->pending.pop_front();
        }
        work();
    }
    return answered;
}

std::size_t DeferredAnswers::pendingCount() const { return m_queue.lock()->pending.size(); }

void DeferredAnswers::reset() {
    std::deque<std::function<void()>> dropped;  // destroyed after the lock is released
    auto queue = m_queue.lock();
    queue->deferred = false;
    dropped.swap(queue->pending);
}

}  // namespace engine
