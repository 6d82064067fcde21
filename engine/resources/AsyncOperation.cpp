/*
 * Tracks one piece of work from progress to a single completion, running late subscribers at once.
 */
#include "engine/resources/AsyncOperation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Guard.h"

namespace engine {

void AsyncOperation::onCompleted(std::function<void(AsyncOperation&)> f) {
    if (!f) return;
    if (m_done) {
        guarded([&] { f(*this); });
        return;
    }
    m_completed.push_back(std::move(f));
}

void AsyncOperation::setProgress(float progress) {
    if (m_done) return;
    if (!std::isfinite(progress)) progress = 0.0f;
    // Below 1 until done: pollers take 1 as the end.
    m_progress = std::clamp(progress, 0.0f, std::nextafter(1.0f, 0.0f));
}

void AsyncOperation::finish(bool succeeded) {
    if (m_done) return;
    m_done = true;
    m_succeeded = succeeded;
    // The list is moved out first, so callbacks run from a local vector; one that subscribes again
    // is called immediately because m_done is already set.
    auto callbacks = std::move(m_completed);
    m_completed.clear();
    for (auto& f : callbacks) guarded([&] { f(*this); });
}

}  // namespace engine
