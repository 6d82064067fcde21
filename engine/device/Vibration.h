#pragma once
// Stand-in for the device's vibrator: every request is recorded for tests.

#include <cstdint>
#include <vector>

namespace engine {

struct VibrationPattern {
    std::vector<std::int64_t> timings;  // milliseconds: off, on, off, on, ...
    int repeat = -1;                    // index to repeat from; -1 plays once
};

class Vibration {
public:
    // Vibrates for a duration in milliseconds (e.g. 20 for a light tap).
    static void vibrate(std::int64_t milliseconds);
    // Plays a pattern of timings in milliseconds.
    static void vibrate(const std::vector<std::int64_t>& timings, int repeat);
    // The device's standard short vibration (no duration of its own).
    static void vibrateDefault();
    // Stops any vibration.
    static void cancel();

    // Durations asked with vibrate(milliseconds), in order.
    static std::vector<std::int64_t> durations();
    static std::vector<VibrationPattern> patterns();
    static int defaultCount();
    static int cancelCount();

    // Nothing recorded (for the test harness).
    static void reset();
};

}  // namespace engine
