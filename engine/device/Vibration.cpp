/*
 * Tallies vibration requests in one lock-guarded State, whose lists and counters the getters
 * return by value.
 */
#include "engine/device/Vibration.h"

#include "engine/core/Guarded.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
// Each kind of request is kept apart, so order between kinds is lost: vibrate(20), cancel(),
// vibrate(30) leaves durations {20, 30} and cancels 1.
struct State {
    std::vector<std::int64_t> durations;
    std::vector<VibrationPattern> patterns;
    int defaults = 0;
    int cancels = 0;
};

Guarded<State>& state() {
    static Guarded<State> s;
    return s;
}
}  // namespace

void Vibration::vibrate(std::int64_t milliseconds) { state().lock()->durations.push_back(milliseconds); }

void Vibration::vibrate(const std::vector<std::int64_t>& timings, int repeat) {
    // The braces fill VibrationPattern by position: timings, then repeat.
    state().lock()->patterns.push_back({timings, repeat});
}

void Vibration::vibrateDefault() { ++state().lock()->defaults; }

void Vibration::cancel() { ++state().lock()->cancels; }

std::vector<std::int64_t> Vibration::durations() { return state().lock()->durations; }

std::vector<VibrationPattern> Vibration::patterns() { return state().lock()->patterns; }

int Vibration::defaultCount() { return state().lock()->defaults; }

int Vibration::cancelCount() { return state().lock()->cancels; }

// Assigning a fresh State clears both lists and both counters under one lock.
void Vibration::reset() { *state().lock() = State{}; }

namespace {
const StateReset kVibrationReset{ResetOrder::kServices, "Vibration", &Vibration::reset};
}  // namespace

}  // namespace engine
