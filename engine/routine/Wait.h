#pragma once
// What a routine can wait on. Each is used as `co_await engine::nextFrame();` and so on:
// - nextFrame(): resumes in phase 6 of the next frame;
// - endOfFrame(): resumes in phase 11 of this frame (of the next one when begun in phase 11/12);
// - seconds(s): scaled time; resumes in phase 6 of the first later frame whose summed scaled
//   time reaches s; stalls while the time scale is 0; seconds(0) means the next frame;
// - realtimeSeconds(s): the same on unscaled time;
// - until(pred): tests at once and does not pause when it holds; else tests in phase 6 of each
//   later frame;
// - another Routine or a RoutineHandle (see Routine.h, RoutineHandle.h).

#include <coroutine>
#include <functional>
#include <type_traits>
#include <utility>

#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace engine {

struct NextFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

struct EndOfFrameWait {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

struct SecondsWait {
    double seconds;
    bool realtime;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

struct UntilWait {
    std::function<bool()> predicate;
    bool await_ready() const { return !predicate || predicate(); }
    void await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}
};

struct Routine::Awaiter {
    Routine child;
    bool await_ready() const noexcept { return child.isEmpty(); }
    bool await_suspend(Routine::Handle waiter);
    void await_resume() const noexcept {}
};

struct RoutineHandle::Awaiter {
    RoutineHandle awaited;
    bool await_ready() const { return !awaited.isRunning(); }
    bool await_suspend(Routine::Handle waiter) const;
    void await_resume() const noexcept {}
};

inline Routine::Awaiter Routine::operator co_await() && { return Awaiter{std::move(*this)}; }
inline RoutineHandle::Awaiter RoutineHandle::operator co_await() const { return Awaiter{*this}; }

// Waits one frame (resumes in phase 6 of the next frame).
inline NextFrameWait nextFrame() { return {}; }
// Waits until the end of the current frame (phase 11).
inline EndOfFrameWait endOfFrame() { return {}; }
// Waits s seconds of scaled time (at least one frame).
inline SecondsWait seconds(float s) { return {s, false}; }
// Waits s seconds of unscaled time (at least one frame); runs while the time scale is 0.
inline SecondsWait realtimeSeconds(float s) { return {s, true}; }
// Waits until pred() holds; no pause when it already does.
//
// g++ 12 destroys a temporary of a co_await expression twice when the routine resumes, so a
// predicate that owns something (a lambda capturing a shared_ptr or a string by value) must be a
// named local: `auto ready = [p] { ... }; co_await engine::until(ready);`. Such a temporary is
// refused at compile time; lambdas capturing by reference are trivially destructible and fine.
template <class F>
requires std::is_lvalue_reference_v<F> || std::is_trivially_destructible_v<std::remove_cvref_t<F>> UntilWait
until(F&& pred) {
    return {std::function<bool()>(std::forward<F>(pred))};
}

}  // namespace engine
