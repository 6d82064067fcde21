/*
 * Opens queued windows one after another: the front entry is the current window, and a polling
 * routine moves on once it no longer exists.
 */
#include "framework/window/UIWindowQueue.h"

#include "engine/routine/Wait.h"
#include "framework/routine/RoutineHelper.h"

namespace Zelkor {

namespace {
constexpr float kPollSeconds = 0.1f;
}

UIWindowQueue::~UIWindowQueue() { stopUpdate(); }

void UIWindowQueue::stopUpdate() {
    // Also on a former host: its routine must not outlive this queue's use of it.
    if (engine::Behaviour* owner = m_owner.get(); owner && !m_coUpdate.isEmpty())
        owner->stopRoutine(m_coUpdate);
    m_coUpdate = {};
}

void UIWindowQueue::initialize(engine::Ref<engine::Behaviour> owner) {
    // Must come before m_owner changes, because the old routine is stopped through the old owner.
    stopUpdate();
    m_owner = owner;
    RoutineHelper::startRoutine(m_owner, m_coUpdate, coUpdate());
}

void UIWindowQueue::enqueue(int32_t resourceId, UIWindowCreateDataPtr createData) {
    m_queues.push_back({resourceId, std::move(createData)});
    // Only an entry that finds the queue empty opens here: enqueue 7, then 9, and 9 waits for
    // coUpdate.
    if (m_queues.size() == 1) openWindow(m_queues.front());
}

void UIWindowQueue::Dispose(bool disposing) {
    (void)disposing;
    stopUpdate();
}

engine::Routine UIWindowQueue::coUpdate() {
    for (;;) {
        // An entry whose window could not be opened does not exist either, so it is dropped here
        // and does not block the rest.
        if (!m_queues.empty() && !existWindow(m_queues.front().resourceId)) {
            m_queues.pop_front();
            if (!m_queues.empty()) openWindow(m_queues.front());
        }
        co_await engine::seconds(kPollSeconds);
    }
}

}  // namespace Zelkor
