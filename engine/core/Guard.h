#pragma once
// Runs an engine hook so that an exception escaping it is logged to the engine's exception log
// and the caller goes on (the containment the frame loop gives every hook).

#include <exception>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

// Calls f(); returns false when it threw (the exception is logged).
template <class F>
bool guarded(F&& f) noexcept {
    try {
        std::forward<F>(f)();
        return true;
    } catch (...) {
        Log::exception(std::current_exception());
        return false;
    }
}

}  // namespace engine
