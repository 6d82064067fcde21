/*
 * Steps a point along a straight line and hands each new position to a callback. initialize fixes
 * the end points, length and base speed that update reads, so it comes first. Each update adds the
 * distance of one step and turns its share of the length into a position.
 */
#include "framework/mover/Mover.h"

#include <algorithm>

#include "framework/console/Console.h"

namespace Zelkor {

void Mover::initialize(engine::Vector3 _startPos, engine::Vector3 _endPos, float moveTime) {
    Console::assert_(moveTime > 0.0f, "Invalid moveTime {0}", moveTime);
    m_startPos = _startPos;
    m_endPos = _endPos;
    m_curPos = _startPos;
    m_elapsedMoveLen = 0.0f;
    m_elapsedTime = 0.0f;
    m_moveTime = moveTime;
    calcDir();
    m_moveV = m_moveV0 = m_totalMoveLen / moveTime;
}

void Mover::calcDir() {
    m_dir = m_endPos - m_startPos;
    m_totalMoveLen = m_dir.magnitude();
    m_dir = m_dir.normalized();
}

void Mover::calcMoveV(float moveLen, float moveTime) { m_moveV = m_moveV0 = moveLen / moveTime; }

float Mover::calvLastMoveTime() const { return m_totalMoveLen / m_moveV; }

void Mover::update(float dt, const engine::AnimationCurve* moveCurve,
                   const engine::AnimationCurve* accelerationCurve, const Callback& callback) {
    if (m_totalMoveLen <= 0.0f) {
        if (callback) callback(true, m_curPos);
        return;
    }
    m_elapsedTime = std::min(m_elapsedTime + dt, m_moveTime);
    // Rebuilt from the base speed each step, not accumulated: base 2 and curve value 3 at 0.5 s
    // give 2 + 3 * 0.5 = 3.5.
    if (accelerationCurve)
        m_moveV = m_moveV0 + accelerationCurve->evaluate(m_elapsedTime / m_moveTime) * m_elapsedTime;
    const float next = m_moveV * dt + m_elapsedMoveLen;
    engine::Vector3 position;
    bool done = false;
    // Strictly greater, so a step landing exactly on the end still reports not done and the next
    // one finishes.
    if (next > m_totalMoveLen) {
        position = m_endPos;
        done = true;
    } else {
        m_elapsedMoveLen = next;
        float t = std::min(1.0f, next / m_totalMoveLen);
        if (moveCurve) t = moveCurve->evaluate(t);
        position = m_startPos + (m_endPos - m_startPos) * std::clamp(t, 0.0f, 1.0f);
    }
    m_curPos = position;
    if (callback) callback(done, position);
}

}  // namespace Zelkor
