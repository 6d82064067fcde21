/*
 * Forwards each call on the handle to the shared TweenCore, which holds the whole state, so copies
 * of a handle control the same tween. A default-constructed handle has no core: its setters and
 * controls do nothing and its queries return false, zero or null.
 */
#include "engine/tween/Tween.h"

namespace engine {

Tween& Tween::setEase(Ease ease) {
    if (const auto& c = lock()) c->setEase(ease);
    return *this;
}

Tween& Tween::setDelay(float seconds) {
    if (const auto& c = lock()) c->setDelay(seconds);
    return *this;
}

Tween& Tween::setLoops(int32_t loops, LoopType type) {
    if (const auto& c = lock()) c->setLoops(loops, type);
    return *this;
}

Tween& Tween::setUnscaledTime(bool unscaled) {
    if (const auto& c = lock()) c->setUnscaledTime(unscaled);
    return *this;
}

Tween& Tween::onStart(std::function<void()> f) {
    // The callback setters also need an active tween: ending it clears its callbacks, and one
    // stored later would never run. If it captured this handle, core and callback would then keep
    // each other alive.
    if (const auto& c = lock(); c && c->isActive()) c->setOnStart(std::move(f));
    return *this;
}

Tween& Tween::onUpdate(std::function<void()> f) {
    if (const auto& c = lock(); c && c->isActive()) c->setOnUpdate(std::move(f));
    return *this;
}

Tween& Tween::onStepComplete(std::function<void()> f) {
    if (const auto& c = lock(); c && c->isActive()) c->setOnStepComplete(std::move(f));
    return *this;
}

Tween& Tween::onComplete(std::function<void()> f) {
    if (const auto& c = lock(); c && c->isActive()) c->setOnComplete(std::move(f));
    return *this;
}

void Tween::pause() {
    if (const auto& c = lock()) c->pause();
}

void Tween::play() {
    if (const auto& c = lock()) c->play();
}

void Tween::restart(bool includeDelay) {
    if (const auto& c = lock()) c->restart(includeDelay);
}

void Tween::kill(bool complete) {
    if (const auto& c = lock()) c->kill(complete);
}

bool Tween::isActive() const {
    const auto& c = lock();
    return c && c->isActive();
}

bool Tween::isPlaying() const {
    const auto& c = lock();
    return c && c->isActive() && !c->isPaused();
}

bool Tween::isComplete() const {
    const auto& c = lock();
    // Does not ask for an active tween, since completion is recorded just as the tween ends.
    return c && c->isComplete();
}

float Tween::elapsed(bool includeLoops) const {
    const auto& c = lock();
    // Ended without completing means killed, which reads as 0 even if the tween had played for a
    // while.
    return c && (c->isActive() || c->isComplete()) ? static_cast<float>(c->elapsed(includeLoops)) : 0.0f;
}

const void* Tween::target() const {
    const auto& c = lock();
    return c && c->isActive() ? c->targetIdentity() : nullptr;
}

}  // namespace engine
