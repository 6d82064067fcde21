#pragma once
// A message bus over a plain singleton, drained by its owner's update(): at most
// oneTimeProcessCount actions per call, at once (delays are ignored). addMsg may be called from
// any thread; actions run on the thread that calls update(), outside the queue lock, so an
// action may post again or wait on a thread that posts.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <utility>

#include "engine/core/NullReference.h"
#include "framework/console/Console.h"
#include "framework/message/Msg.h"
#include "framework/singleton/PlainSingleton.h"

namespace Zelkor {

template <class T>
class ThreadMsgManager : public PlainSingleton<T> {
public:
    virtual ~ThreadMsgManager() = default;

    // Drops every waiting message.
    void Dispose() { Dispose(true); }
    // Sets the number of actions one update() runs.
    virtual void initialize(int32_t oneTimeProcessCount) {
        std::lock_guard lock(m_lock);
        m_oneTimeProcessCount = oneTimeProcessCount;
    }
    // Queues msg at the tail (a null one is logged as a failed assertion and still queued).
    virtual void addMsg(MsgPtr msg) {
        Console::assert_(msg != nullptr);
        std::lock_guard lock(m_lock);
        m_msgs.push_back(std::move(msg));
    }
    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        std::lock_guard lock(m_lock);
        m_msgs.clear();
    }

    // One drain; an exception from an action ends it and is logged.
    void update() {
        int32_t budget = 0;
        {
            std::lock_guard lock(m_lock);
            if (m_msgs.empty()) return;
            budget = m_oneTimeProcessCount;
        }
        try {
            for (int32_t i = 0; i < budget; ++i) {
                MsgPtr msg;
                {
                    std::lock_guard lock(m_lock);
                    if (m_msgs.empty()) break;
                    msg = std::move(m_msgs.front());
                    m_msgs.pop_front();
                }
                if (!msg) throw engine::NullReference("Msg is null");
                msg->action();
            }
            const std::size_t waiting = msgCount();
            if (static_cast<int64_t>(waiting) >= 3 * static_cast<int64_t>(budget))
                Console::warning("Over thread msg count {0}, oneTimeProcessCount {1}",
                                 static_cast<int64_t>(waiting), budget);
        } catch (...) {
            Console::exception(std::current_exception());
        }
    }

protected:
    ThreadMsgManager() = default;

    // Number of waiting messages.
    std::size_t msgCount() const {
        std::lock_guard lock(m_lock);
        return m_msgs.size();
    }

private:
    std::deque<MsgPtr> m_msgs;
    mutable std::mutex m_lock;
    int32_t m_oneTimeProcessCount = 0;
};

}  // namespace Zelkor
