/*
 * Moves the target by feeding frame time to m_mover and writing the positions it reports. play and
 * reverse set the direction and pass the marker positions to run, which stores the state of the
 * move; onUpdate advances it and calls finishLap at the end. A looping move begins its next lap
 * through play or reverse again, so the markers are read anew. m_isMoving gates the updates, and
 * m_runCount tells finishLap whether the callback started another move.
 */
#include "framework/widget/UIMoveTransform.h"

#include "engine/core/Time.h"

namespace Zelkor {

namespace {
engine::Vector3 positionOf(const engine::Ref<engine::Transform>& marker) {
    const engine::Transform* t = marker.get();
    return t ? t->position() : engine::Vector3::zero();
}
}  // namespace

engine::Vector3 UIMoveTransform::fromPosition() const { return positionOf(m_from); }
engine::Vector3 UIMoveTransform::toPosition() const { return positionOf(m_to); }

void UIMoveTransform::play(bool isLoop, EndCallback endCallback) {
    m_isReverse = false;
    run(fromPosition(), toPosition(), isLoop, std::move(endCallback));
}

void UIMoveTransform::reverse(bool isLoop, EndCallback endCallback) {
    m_isReverse = true;
    run(toPosition(), fromPosition(), isLoop, std::move(endCallback));
}

void UIMoveTransform::toggle(EndCallback endCallback) {
    if (m_isReverse)
        play(false, std::move(endCallback));
    else
        reverse(false, std::move(endCallback));
}

void UIMoveTransform::run(engine::Vector3 from, engine::Vector3 to, bool isLoop, EndCallback endCallback) {
    // Counts each start, so finishLap can notice a move begun inside its callback even when that
    // move is looping as well.
    ++m_runCount;
    m_isMoving = true;
    m_isLoop = isLoop;
    m_endCallback = std::move(endCallback);
    // The negated test also catches a time that is not a number.
    if (!(m_moveTime > 0.0f)) {
        // No time to move in: arrive at once, a single lap even when looping.
        m_isMoving = false;
        place(to);
        const EndCallback callback = m_endCallback;  // may start another move
        if (callback) callback();
        return;
    }
    m_mover.initialize(from, to, m_moveTime);
}

void UIMoveTransform::setFromPosition() {
    stop();
    m_isReverse = true;
    place(fromPosition());
}

void UIMoveTransform::setToPosition() {
    stop();
    m_isReverse = false;
    place(toPosition());
}

bool UIMoveTransform::isFromPosition() const {
    const engine::SceneObject* t = m_target.get();
    return t && t->transform().position() == fromPosition();
}

bool UIMoveTransform::isToPosition() const {
    const engine::SceneObject* t = m_target.get();
    return t && t->transform().position() == toPosition();
}

void UIMoveTransform::place(engine::Vector3 position) {
    if (engine::SceneObject* t = m_target.get()) t->transform().setPosition(position);
}

void UIMoveTransform::onUpdate() {
    if (!m_isMoving) return;
    bool finished = false;
    m_mover.update(engine::Time::deltaTime(), &m_moveCurve, nullptr, [&](bool done, engine::Vector3 position) {
        place(position);
        finished = done;
    });
    // finishLap waits until update has returned, since its callback may initialize m_mover again
    // for a new move.
    if (finished) finishLap();
}

void UIMoveTransform::finishLap() {
    // A copy: the callback may start another move, which replaces the stored one.
    const EndCallback callback = m_endCallback;
    if (!m_isLoop) {
        // Lowered before the callback, so a move started inside it keeps its own raised flag.
        m_isMoving = false;
        if (callback) callback();
        return;
    }
    // With the count at 3, a callback that calls play makes it 4; the next lap is then skipped and
    // the new move is left alone.
    const uint64_t run = m_runCount;
    if (callback) callback();
    // stop() or a new move inside the callback wins over the next lap.
    if (!m_isMoving || !m_isLoop || run != m_runCount) return;
    if (m_isReverse)
        reverse(m_isLoop, m_endCallback);
    else
        play(m_isLoop, m_endCallback);
}

}  // namespace Zelkor
