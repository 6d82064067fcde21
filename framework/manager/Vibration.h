#pragma once
// The do-nothing vibration back end, base of the device back ends. Durations are milliseconds.

#include <cstdint>
#include <vector>

namespace Zelkor {

class Vibration {
public:
    virtual ~Vibration() = default;
    // Vibrates for duration milliseconds; 0 or less does nothing.
    virtual void vibrate(int64_t duration) { (void)duration; }
    // Plays timings (off, on, off, ... in milliseconds), repeating from index repeat (-1: once).
    virtual void vibrate(const std::vector<int64_t>& pattern, int32_t repeat) {
        (void)pattern;
        (void)repeat;
    }
    virtual void cancel() {}
};

}  // namespace Zelkor
