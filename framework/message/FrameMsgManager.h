#pragma once
// The frame message bus: messages posted with addMsg run in the late phase of later frames, at
// most oneTimeProcessCount a frame, in posting order; a message with a delay runs its action
// that many seconds of scaled time after it is taken. A component singleton: derive one bus
// class T from FrameMsgManager<T>. addMsg may be called from any thread. A message posted during
// a late phase but outside the drain waits for the next frame's, whether the poster's
// onLateUpdate ran before or after the bus's.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/NullReference.h"
#include "engine/core/Player.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/message/Msg.h"
#include "framework/singleton/ComponentSingleton.h"

namespace Zelkor {

template <class T>
class FrameMsgManager : public ComponentSingleton<T> {
public:
    // Stops pending delayed actions and drops every waiting message.
    void Dispose() { Dispose(true); }
    // Sets the per-frame budget (the game passes its settings value, 50 by default).
    virtual void initialize(int32_t oneTimeProcessCount) { m_oneTimeProcessCount = oneTimeProcessCount; }
    // Queues msg at the tail. A null message is logged as a failed assertion and still queued;
    // it fails when its turn comes.
    virtual void addMsg(MsgPtr msg) {
        Console::assert_(msg != nullptr);
        std::lock_guard lock(lockThis);
        m_msgs.push_back(Queued{std::move(msg), postedInLatePhase() ? currentFrame() : 0});
        m_waiting.store(m_msgs.size(), std::memory_order_release);
    }
    virtual void Dispose(bool disposing) {
        if (!disposing) return;
        this->stopAllRoutines();
        std::lock_guard lock(lockThis);
        m_msgs.clear();
        m_waiting.store(0, std::memory_order_release);
    }

protected:
    FrameMsgManager() = default;

    // Number of waiting messages.
    std::size_t msgCount() const { return m_waiting.load(std::memory_order_acquire); }

    void onLateUpdate() override { drain(); }

private:
    // One frame's delivery; an exception ends it (the rest waits for the next frame).
    void drain() {
        if (msgCount() == 0) return;
        std::unique_lock lock(lockThis);
        try {
            // The count is read on every pass: what an action posts runs now while budget remains.
            m_draining = true;
            const int64_t frame = currentFrame();
            for (int32_t i = 0; i < m_oneTimeProcessCount && !m_msgs.empty(); ++i) {
                // Posted in this late phase before the drain: the next frame's drain takes it.
                if (m_msgs.front().lateFrame == frame) break;
                MsgPtr msg = std::move(m_msgs.front().msg);
                m_msgs.pop_front();
                m_waiting.store(m_msgs.size(), std::memory_order_release);
                if (!msg) throw engine::NullReference("Msg is null");
                if (msg->delay > 0.0f)
                    this->startRoutine(coDelayedAction(std::move(msg)));
                else
                    msg->action();
            }
            m_draining = false;
            const std::size_t waiting = m_msgs.size();
            if (static_cast<int64_t>(waiting) >= 3 * static_cast<int64_t>(m_oneTimeProcessCount))
                Console::warning("Over frame msg count {0}, oneTimeProcessCount {1}",
                                 static_cast<int64_t>(waiting), m_oneTimeProcessCount);
        } catch (...) {
            m_draining = false;
            lock.unlock();
            Console::exception(std::current_exception());
        }
    }

    // Runs the action after its delay; an exception here is the routine's, not the bus's.
    static engine::Routine coDelayedAction(MsgPtr msg) {
        co_await engine::seconds(msg->delay);
        msg->action();
    }

    // The frame of the late phase a message was posted in outside the drain, else 0.
    struct Queued {
        MsgPtr msg;
        int64_t lateFrame;
    };
    static int64_t currentFrame() {
        const engine::Player* p = engine::Player::current();
        return p ? p->frameContext().frameCount : 0;
    }
    // Only the bus's own thread posts inside a frame; other threads' posts wait for any drain.
    bool postedInLatePhase() const {
        const engine::Player* p = engine::Player::current();
        return std::this_thread::get_id() == m_owner && !m_draining && p && p->inFrame() &&
               p->currentPhase() == engine::Phase::LateUpdate;
    }

    std::deque<Queued> m_msgs;
    std::thread::id m_owner = std::this_thread::get_id();
    bool m_draining = false;
    // Re-entrant for the owning thread: an action may post to the same bus.
    std::recursive_mutex lockThis;
    std::atomic<std::size_t> m_waiting{0};
    int32_t m_oneTimeProcessCount = 0;
};

}  // namespace Zelkor
