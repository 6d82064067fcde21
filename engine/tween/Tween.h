#pragma once
// Handle to a tween made by Tweens (or a shortcut). Copyable. Once the tween has ended (completed
// or killed) every control call is harmless; the queries keep reading how it ended. The setters return the
// handle so that options chain:
//   TransformTweens::localMoveY(t, 0.1f, 2.0f).setEase(Ease::InOutQuad).setLoops(-1, LoopType::Yoyo);

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/tween/TweenCore.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(const std::shared_ptr<TweenCore>& core) : m_core(core) {}

    // Ease of the progress; OutQuad unless set.
    Tween& setEase(Ease ease);
    // Seconds to wait before starting (scaled or unscaled, as the tween runs); 0 by default.
    Tween& setDelay(float seconds);
    // Cycles (1 once, N cycles, -1 forever) and how a cycle follows the previous one.
    Tween& setLoops(int32_t loops, LoopType type = LoopType::Restart);
    // True: runs on unscaled time, so also at time scale 0. False (default): scaled time.
    Tween& setUnscaledTime(bool unscaled = true);
    // Runs at the first advance after the delay, after the start value is read.
    Tween& onStart(std::function<void()> f);
    // Runs after every advance that set the value.
    Tween& onUpdate(std::function<void()> f);
    // Runs at the end of every cycle (also the last, before onComplete).
    Tween& onStepComplete(std::function<void()> f);
    // Runs once when the last cycle ends (or at kill(true)).
    Tween& onComplete(std::function<void()> f);

    // Stops advancing until play().
    void pause();
    void play();
    // From the start value and the first cycle again, playing (with the delay unless told not).
    void restart(bool includeDelay = true);
    // Ends the tween without its end actions, or (complete) at its end value with onComplete.
    void kill(bool complete = false);

    // Not ended yet (it may be paused or waiting for its delay).
    bool isActive() const;
    // Active and not paused.
    bool isPlaying() const;
    // Ended by reaching its end (or kill(true)).
    bool isComplete() const;
    // Seconds played after the delay, of all cycles or of the current one; 0 when ended by kill.
    float elapsed(bool includeLoops = true) const;
    // The identity of the tween's target (nullptr for none or an ended tween).
    const void* target() const;

private:
    // The handle shares the small state record; the tween's callbacks are dropped when it ends,
    // so a handle captured by its own callback holds nothing alive for long.
    const std::shared_ptr<TweenCore>& lock() const { return m_core; }
    std::shared_ptr<TweenCore> m_core;
};

}  // namespace engine
