#pragma once
// A routine: a C++20 coroutine returning engine::Routine (named with the prefix `co`). Creating
// one runs nothing; Behaviour::startRoutine runs its first step at once and then the scheduler
// resumes it at the points its awaits name (see engine/routine/Wait.h).

#include <coroutine>
#include <exception>
#include <utility>

#include "engine/routine/RoutineHandle.h"

namespace engine {

class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineHandle self;  // set when the scheduler takes the routine
        std::exception_ptr exception;

        Routine get_return_object() {
            return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { exception = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (m_handle) m_handle.destroy();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    // A routine that was never started is destroyed with its frame.
    ~Routine() {
        if (m_handle) m_handle.destroy();
    }

    bool isEmpty() const { return !m_handle; }
    // Gives up ownership of the coroutine frame (to the scheduler).
    Handle release() { return std::exchange(m_handle, {}); }

    // `co_await coOther()` inside a routine: starts it on the same host (first step at once) and
    // waits for it unless it has already ended.
    struct Awaiter;
    Awaiter operator co_await() &&;

private:
    explicit Routine(Handle handle) : m_handle(handle) {}
    Handle m_handle;
};

}  // namespace engine
