#pragma once
// The state of one running tween: timing (delay, loops, scaled or unscaled time), the ease, the
// callbacks and what it animates. Owned by the tween engine (Tweens), reached from outside
// through Tween handles. Subclasses say how the animated value is read and written.
//
// Progress rules: the delay runs first; the first advance that gets past it captures the start
// value and runs onStart, and the time left over from the delay advances the tween at once. A
// loop is one cycle of `duration` seconds; yoyo loops run every second cycle backwards. An advance
// sets the value, then runs onUpdate, then onStepComplete for each cycle that ended in it, then,
// when the last cycle ended, onComplete. An exception in a callback (or in reading or writing the
// value) is logged and ends the tween; a dead target ends it silently.

#include <cstdint>
#include <functional>

#include "engine/tween/Ease.h"
#include "engine/tween/TweenTarget.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

class TweenCore {
public:
    using Callback = std::function<void()>;

    TweenCore(TweenTarget target, float duration);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // ---- configuration (any time; delay and loops matter only before they are reached) ----
    void setEase(Ease ease) { m_ease = ease; }
    // Seconds to wait before starting; negative or non-finite counts as 0.
    void setDelay(float seconds);
    // Number of cycles: 1 plays once, -1 (or any negative) loops forever, 0 counts as 1.
    void setLoops(int32_t loops, LoopType type);
    // True: advances with unscaled frame time (runs at time scale 0).
    void setUnscaledTime(bool unscaled) { m_unscaled = unscaled; }
    void setOnStart(Callback f) { m_onStart = std::move(f); }
    void setOnUpdate(Callback f) { m_onUpdate = std::move(f); }
    void setOnStepComplete(Callback f) { m_onStepComplete = std::move(f); }
    void setOnComplete(Callback f) { m_onComplete = std::move(f); }

    // ---- control ----
    // Advances by this frame's scaled or unscaled seconds (whichever the tween runs on).
    void advance(float scaledSeconds, float unscaledSeconds);
    // Ends the tween. complete = true first starts it if needed, sets the end value and runs
    // onComplete (the end value of a forward cycle for an infinite loop).
    void kill(bool complete);
    void pause() { m_paused = true; }
    void play() { m_paused = false; }
    // Back to the start value and the first cycle, playing; with includeDelay the delay runs
    // again. onStart does not run again. No effect once the tween has ended.
    void restart(bool includeDelay);

    // ---- state ----
    // Not yet ended (by completion or kill).
    bool isActive() const { return !m_ended; }
    bool isPaused() const { return m_paused; }
    bool isComplete() const { return m_complete; }
    bool hasStarted() const { return m_started; }
    const void* targetIdentity() const { return m_target.identity(); }
    float duration() const { return m_duration; }
    float delay() const { return m_delay; }
    int32_t loops() const { return m_loops; }
    // Seconds played after the delay: of every cycle so far, or of the current cycle only.
    double elapsed(bool includeLoops) const;

protected:
    // Reads the start value from the target (at start-up).
    virtual void capture() = 0;
    // Sets the value for an eased progress (0 the start value, 1 the end value; may overshoot).
    virtual void apply(float easedProgress) = 0;

private:
    bool infinite() const { return m_loops < 0; }
    void step(double seconds);
    void applyProgress(float linearProgress);
    // The value after the last cycle: the start for an even number of yoyo cycles, else the end.
    float finalProgress() const;
    // Runs a callback; false when the tween ended meanwhile (killed by the callback).
    bool call(const Callback& f);
    void end();

    TweenTarget m_target;
    float m_duration;
    float m_delay = 0.0f;
    Ease m_ease = Ease::OutQuad;
    int32_t m_loops = 1;
    LoopType m_loopType = LoopType::Restart;
    bool m_unscaled = false;
    Callback m_onStart, m_onUpdate, m_onStepComplete, m_onComplete;

    bool m_paused = false;
    bool m_started = false;
    bool m_delayDone = false;
    bool m_ended = false;
    bool m_complete = false;
    double m_delayElapsed = 0.0;
    int64_t m_completedLoops = 0;
    double m_loopTime = 0.0;  // seconds into the current cycle, in [0, duration)
};

}  // namespace engine
