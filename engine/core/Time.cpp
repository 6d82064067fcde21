#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/StateRegistry.h"

namespace engine {

namespace {
struct State {
    float deltaTime = 0.0f;
    float unscaledDeltaTime = 0.0f;
    float smoothDeltaTime = 0.0f;
    float timeScale = 1.0f;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    double time = 0.0;
    double unscaledTime = 0.0;
    double realtime = 0.0;
    double fixedTime = 0.0;
    // Double, so that 50 steps of 0.02 come out of one second of 1/60 frames.
    double fixedAccumulator = 0.0;
    int64_t frameCount = 0;
    bool inFixed = false;
};
State& state() {
    static State s;
    return s;
}
}  // namespace

float Time::deltaTime() {
    const State& s = state();
    return s.inFixed ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return state().unscaledDeltaTime; }
float Time::smoothDeltaTime() { return state().smoothDeltaTime; }
float Time::timeScale() { return state().timeScale; }
void Time::setTimeScale(float scale) {
    if (!(scale >= 0.0f) || !std::isfinite(scale)) {
        Log::error("Time scale must be a finite value of 0 or more, not " + std::to_string(scale));
        return;
    }
    state().timeScale = scale;
}
float Time::fixedDeltaTime() { return state().fixedDeltaTime; }
void Time::setFixedDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::error("Fixed delta time must be positive, not " + std::to_string(seconds));
        return;
    }
    state().fixedDeltaTime = seconds;
}
float Time::maximumDeltaTime() { return state().maximumDeltaTime; }
void Time::setMaximumDeltaTime(float seconds) {
    if (!(seconds > 0.0f) || !std::isfinite(seconds)) {
        Log::error("Maximum delta time must be positive, not " + std::to_string(seconds));
        return;
    }
    state().maximumDeltaTime = seconds;
}
double Time::time() { return state().time; }
double Time::unscaledTime() { return state().unscaledTime; }
double Time::realtimeSinceStartup() { return state().realtime; }
double Time::fixedTime() { return state().fixedTime; }
int64_t Time::frameCount() { return state().frameCount; }
bool Time::inFixedTimeStep() { return state().inFixed; }

void Time::beginFrame(float unscaledSeconds) {
    State& s = state();
    if (!(unscaledSeconds >= 0.0f) || !std::isfinite(unscaledSeconds)) unscaledSeconds = 0.0f;
    ++s.frameCount;
    s.unscaledDeltaTime = unscaledSeconds;
    // The cap holds for the scaled time too, so that the fixed steps can keep up with it.
    s.deltaTime = std::min(unscaledSeconds * s.timeScale, s.maximumDeltaTime);
    // First frame takes the value as it is; later ones move a fifth of the way.
    s.smoothDeltaTime =
        s.frameCount == 1 ? s.deltaTime : s.smoothDeltaTime + (s.deltaTime - s.smoothDeltaTime) * 0.2f;
    s.time += s.deltaTime;
    s.unscaledTime += unscaledSeconds;
    s.realtime += unscaledSeconds;
    s.fixedAccumulator += s.deltaTime;
}

int32_t Time::takeFixedSteps() {
    State& s = state();
    const double step = s.fixedDeltaTime;
    // The fixed steps of one frame cover at most about maximumDeltaTime; any rest is dropped.
    // (The ratio is bounded before the conversion: a tiny fixed step must not overflow it.)
    const double ratio = std::min(static_cast<double>(s.maximumDeltaTime) / step, 1.0e6);
    // One step more than the cap holds, for the remainder carried from earlier frames: then the
    // accumulator never keeps a whole step and fixed time stays within a step of scaled time.
    const int32_t maxSteps = std::max<int32_t>(1, static_cast<int32_t>(ratio) + 1);
    int32_t steps = 0;
    // A tiny tolerance so that summed frame times equal to a whole step count as one.
    while (s.fixedAccumulator + Time::kStepTolerance >= step && steps < maxSteps) {
        s.fixedAccumulator -= step;
        ++steps;
    }
    if (s.fixedAccumulator + Time::kStepTolerance >= step) s.fixedAccumulator = std::fmod(s.fixedAccumulator, step);
    if (s.fixedAccumulator < 0.0) s.fixedAccumulator = 0.0;
    return steps;
}

void Time::setInFixedTimeStep(bool inside) { state().inFixed = inside; }
void Time::advanceFixedTime() { state().fixedTime += state().fixedDeltaTime; }

void Time::reset() { state() = State{}; }

namespace {
const StateReset kTimeReset{ResetOrder::kTime, "Time", &Time::reset};
}  // namespace

}  // namespace engine
