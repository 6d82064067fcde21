#pragma once
// Handle of a started routine: slot index plus generation, safe to hold after the routine ended
// (it then reads as not running). An empty handle means that nothing was started.

#include <cstdint>

namespace engine {

struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;

    // True when nothing was started (stays false after a started routine ends).
    bool isEmpty() const { return generation == 0; }
    explicit operator bool() const { return !isEmpty(); }
    // True while the routine runs (has not ended and was not stopped).
    bool isRunning() const;
    friend bool operator==(RoutineHandle a, RoutineHandle b) = default;

    // `co_await handle` inside a routine: waits until that routine ends; no pause when it has.
    struct Awaiter;
    Awaiter operator co_await() const;
};

}  // namespace engine
