#pragma once
// Moves a point from a start to an end position step by step for its owner, optionally shaped
// by a move curve (share of the way over share of the distance) and an acceleration curve
// (extra speed over share of the time).

#include <functional>

#include "engine/core/math/Vector3.h"
#include "engine/render/AnimationCurve.h"

namespace Zelkor {

class Mover {
public:
    using Callback = std::function<void(bool done, engine::Vector3 position)>;

    // Start, end and time in seconds (> 0, else logged); speed = distance / moveTime.
    void initialize(engine::Vector3 _startPos, engine::Vector3 _endPos, float moveTime);
    // Direction and straight distance from start to end.
    void calcDir();
    // Sets the current and base speed to moveLen / moveTime.
    void calcMoveV(float moveLen, float moveTime);
    // Seconds the whole distance takes at the current speed.
    float calvLastMoveTime() const;
    // One step of dt seconds; the curves may be null. Reports (done, position); the step that
    // would pass the end reports the end with done.
    void update(float dt, const engine::AnimationCurve* moveCurve,
                const engine::AnimationCurve* accelerationCurve, const Callback& callback);

    engine::Vector3 startPos() const { return m_startPos; }
    engine::Vector3 endPos() const { return m_endPos; }
    engine::Vector3 curPos() const { return m_curPos; }
    float moveV() const { return m_moveV; }

private:
    engine::Vector3 m_dir;
    engine::Vector3 m_startPos;
    engine::Vector3 m_endPos;
    engine::Vector3 m_curPos;
    float m_moveV = 1.0f;
    float m_moveV0 = 0.0f;
    float m_totalMoveLen = 0.0f;
    float m_elapsedMoveLen = 0.0f;
    float m_elapsedTime = 0.0f;
    float m_moveTime = 0.0f;
};

}  // namespace Zelkor
