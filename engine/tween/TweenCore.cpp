/*
 * Runs a tween's life: delay, start, cycles and end. Each advance() checks the target, uses up the
 * delay, captures the start value the first time and passes the remaining time to step(), which
 * sets the value and then fires the callbacks. Any callback may end the tween, so m_ended is
 * tested after each one. An exception from the value functions or callbacks is logged and ends the
 * tween.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <exception>

#include "engine/core/Log.h"

namespace engine {

namespace {
// Cap on the cycles one advance may cross, so that the count stays a valid integer.
constexpr double kMaxCyclesPerAdvance = 1.0e9;

// NaN, infinite and negative input becomes 0, so a bad time step cannot spoil the accumulated
// times.
double finiteNonNegative(double v) { return std::isfinite(v) && v > 0.0 ? v : 0.0; }
}  // namespace

TweenCore::TweenCore(TweenTarget target, float duration)
    : m_target(std::move(target)), m_duration(static_cast<float>(finiteNonNegative(duration))) {}

void TweenCore::setDelay(float seconds) { m_delay = static_cast<float>(finiteNonNegative(seconds)); }

void TweenCore::setLoops(int32_t loops, LoopType type) {
    m_loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    m_loopType = type;
}

double TweenCore::elapsed(bool includeLoops) const {
    // Computed from the settings, as step() resets the loop time on finishing: 3 loops of 2 s give
    // 6, or 2 for the current cycle. An endless tween has no such total and falls through to what
    // it counted.
    if (m_complete && !infinite())
        return includeLoops ? static_cast<double>(m_loops) * m_duration : m_duration;
    return includeLoops ? static_cast<double>(m_completedLoops) * m_duration + m_loopTime : m_loopTime;
}

float TweenCore::finalProgress() const {
    // An even number of Yoyo cycles ends back at the start value.
    if (m_loopType == LoopType::Yoyo && !infinite() && m_loops % 2 == 0) return 0.0f;
    return 1.0f;
}

void TweenCore::applyProgress(float linearProgress) { apply(easeValue(m_ease, linearProgress)); }

// Returns false when the tween has ended, which tells the caller to stop.
bool TweenCore::call(const Callback& f) {
    if (f) f();
    return !m_ended;
}

void TweenCore::end() {
    m_ended = true;
    // Callbacks may hold resources (and handles); nothing calls them any more.
    m_onStart = m_onUpdate = m_onStepComplete = m_onComplete = nullptr;
}

void TweenCore::advance(float scaledSeconds, float unscaledSeconds) {
    if (m_ended || m_paused) return;
    if (!m_target.alive()) {
        end();
        return;
    }
    double t = finiteNonNegative(m_unscaled ? unscaledSeconds : scaledSeconds);
    if (!m_delayDone) {
        m_delayElapsed += t;
        if (m_delayElapsed < m_delay) return;
        // Time beyond the delay is played at once: with a delay of 1 s and steps of 0.4 s, the
        // third step plays 0.2 s.
        t = m_delayElapsed - m_delay;
        m_delayDone = true;
    }
    try {
        if (!m_started) {
            // Set before onStart runs, so that a kill(true) from it does not capture and start
            // again.
            m_started = true;
            capture();
            if (!call(m_onStart)) return;
        }
        step(t);
    } catch (...) {
        Log::exception(std::current_exception());
        end();
    }
}

void TweenCore::step(double seconds) {
    bool finished = false;
    int64_t crossed = 0;
    if (m_duration <= 0.0f) {
        // A zero-duration tween completes on its first advance, whatever its loops.
        finished = true;
        crossed = 1;
    } else {
        // With a duration of 2 s, 1.5 s on the clock and a step of 3 s, 4.5 s crosses 2 cycles and
        // leaves 0.5 s, progress 0.25. onUpdate then runs once and onStepComplete twice.
        m_loopTime += seconds;
        if (m_loopTime >= m_duration) {
            const double cycles = std::fmin(std::floor(m_loopTime / m_duration), kMaxCyclesPerAdvance);
            const int64_t k = static_cast<int64_t>(cycles);
            const int64_t remaining = infinite() ? INT64_MAX : m_loops - m_completedLoops;
            if (k >= remaining) {
                crossed = remaining;
                finished = true;
            } else {
                crossed = k;
                m_loopTime = std::fmax(0.0, m_loopTime - static_cast<double>(k) * m_duration);
                // Also drops what is left when the cycle cap was hit.
                if (m_loopTime >= m_duration) m_loopTime = 0.0;  // rounding at the boundary
            }
            m_completedLoops += crossed;
        }
    }

    if (finished) {
        if (!infinite()) m_loopTime = 0.0;
        applyProgress(finalProgress());
    } else {
        const bool backwards = m_loopType == LoopType::Yoyo && m_completedLoops % 2 == 1;
        const float f = static_cast<float>(m_loopTime / m_duration);
        // Mirrored before easing, so the way back retraces the same curve.
        applyProgress(backwards ? 1.0f - f : f);
    }
    if (!call(m_onUpdate)) return;
    for (int64_t i = 0; i < crossed; ++i)
        if (!call(m_onStepComplete)) return;
    if (finished) {
        m_complete = true;
        // Moved out because end() clears the callbacks. The tween is already ended when it runs,
        // so a restart() from it does nothing.
        Callback onComplete = std::move(m_onComplete);
        end();
        if (onComplete) onComplete();
    }
}

void TweenCore::kill(bool complete) {
    if (m_ended) return;
    if (complete && m_target.alive()) {
        try {
            // Completing a tween that never started still captures the start value and runs
            // onStart first.
            if (!m_started) {
                m_started = true;
                m_delayDone = true;
                capture();
                if (!call(m_onStart)) return;
            }
            apply(easeValue(m_ease, finalProgress()));
            m_complete = true;
            Callback onComplete = std::move(m_onComplete);
            end();
            if (onComplete) onComplete();
        } catch (...) {
            Log::exception(std::current_exception());
        }
    }
    end();
}

void TweenCore::restart(bool includeDelay) {
    if (m_ended) return;
    m_paused = false;
    m_completedLoops = 0;
    m_loopTime = 0.0;
    m_delayElapsed = 0.0;
    m_delayDone = !includeDelay;
    // m_started stays set, so the first start value is kept and onStart does not run again. A
    // started tween returns to its start value at once, even if a delay follows.
    if (!m_started || !m_target.alive()) return;
    try {
        applyProgress(0.0f);
    } catch (...) {
        Log::exception(std::current_exception());
        end();
    }
}

}  // namespace engine
