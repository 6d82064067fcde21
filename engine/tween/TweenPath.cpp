/*
 * Makes one path tween from the authored fields on the first play() and keeps its handle;
 * callbacks are stored here and handed over once the tween exists.
 */
#include "engine/tween/TweenPath.h"

#include "engine/tween/Tweens.h"

namespace engine {

void TweenPath::play() {
    if (m_made) {
        // m_made never goes back to false, so a later call makes no second tween.
        m_tween.play();
        return;
    }
    m_made = true;
    m_tween = Tweens::path(transform(), waypoints, duration, pathType, space)
                  .setEase(ease)
                  .setDelay(delay)
                  .setLoops(loops, loopType)
                  .setUnscaledTime(unscaledTime);
    if (m_onUpdate) m_tween.onUpdate(m_onUpdate);
    if (m_onComplete) m_tween.onComplete(m_onComplete);
}

void TweenPath::setOnUpdate(std::function<void()> f) {
    m_onUpdate = std::move(f);
    // f has been moved from, so the stored copy is passed on.
    if (m_made) m_tween.onUpdate(m_onUpdate);
}

void TweenPath::setOnComplete(std::function<void()> f) {
    m_onComplete = std::move(f);
    if (m_made) m_tween.onComplete(m_onComplete);
}

void TweenPath::onStart() {
    if (autoPlay) play();
}

}  // namespace engine
