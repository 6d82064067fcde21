#include "engine/device/Vibration.h"

#include <mutex>
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
struct State {
    std::vector<std::int64_t> durations;
    std::vector<VibrationPattern> patterns;
    int defaults = 0;
    int cancels = 0;
};

std::mutex& stateMutex() {
    static std::mutex m;
    return m;
}
State& state() {
    static State s;
    return s;
}
}  // namespace

void Vibration::vibrate(std::int64_t milliseconds) {
    std::lock_guard lock(stateMutex());
    state().durations.push_back(milliseconds);
}

void Vibration::vibrate(const std::vector<std::int64_t>& timings, int repeat) {
    std::lock_guard lock(stateMutex());
    state().patterns.push_back({timings, repeat});
}

void Vibration::vibrateDefault() {
    std::lock_guard lock(stateMutex());
    ++state().defaults;
}

void Vibration::cancel() {
    std::lock_guard lock(stateMutex());
    ++state().cancels;
}

std::vector<std::int64_t> Vibration::durations() {
    std::lock_guard lock(stateMutex());
    return state().durations;
}

std::vector<VibrationPattern> Vibration::patterns() {
    std::lock_guard lock(stateMutex());
    return state().patterns;
}

int Vibration::defaultCount() {
    std::lock_guard lock(stateMutex());
    return state().defaults;
}

int Vibration::cancelCount() {
    std::lock_guard lock(stateMutex());
    return state().cancels;
}

void Vibration::reset() {
    std::lock_guard lock(stateMutex());
    state() = State{};
}

namespace {
const StateReset kVibrationReset{ResetOrder::kServices, "Vibration", &Vibration::reset};
}  // namespace

}  // namespace engine
