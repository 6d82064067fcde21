#pragma once
// The answer queue shared by the device's scriptable services: an answer runs at once, or in
// deferred mode waits for answerPending(). Safe from any thread; answers run on the caller's.

#include <cstddef>
#include <deque>
#include <functional>
#include <utility>

#include "engine/core/Guarded.h"
#include "engine/core/Log.h"

namespace engine {

class DeferredAnswers {
public:
    // Runs work now, or keeps it for answerPending() in deferred mode.
    void answer(std::function<void()> work);
    void setDeferred(bool deferred);
    // Runs the answers held before the call, in order (answers they cause wait); how many ran.
    std::size_t answerPending();
    std::size_t pendingCount() const;
    // Answers at once, nothing held.
    void reset();

    // Calls a possibly empty callback; an exception is logged and swallowed.
    template <class Callback, class... Args>
    static void callBack(const Callback& callback, Args&&... args) {
        if (!callback) return;
        try {
            callback(std::forward<Args>(args)...);
        } catch (...) {
            Log::exception(std::current_exception());
        }
    }

private:
    struct Queue {
        bool deferred = false;
        std::deque<std::function<void()>> pending;
    };
    mutable Guarded<Queue> m_queue;
};

}  // namespace engine
