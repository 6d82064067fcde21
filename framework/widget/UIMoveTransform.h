#pragma once
// Moves a target between two marker transforms on a curve over m_moveTime seconds, once or in
// a loop (each lap starting again from its start point), forward (from -> to) or back.

#include <cstdint>
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/AnimationCurve.h"
#include "framework/mover/Mover.h"
#include "framework/ui/UIPanel.h"

namespace Zelkor {

class UIMoveTransform : public UIPanel {
public:
    using EndCallback = std::function<void()>;

    // From m_from's to m_to's position.
    void play(bool isLoop, EndCallback endCallback);
    // From m_to's to m_from's position.
    void reverse(bool isLoop, EndCallback endCallback);
    // Once back after play, once forward after reverse.
    void toggle(EndCallback endCallback);
    // Starts a move. A move time of 0 or less puts the target at `to` and ends at once (no lap).
    void run(engine::Vector3 from, engine::Vector3 to, bool isLoop, EndCallback endCallback);
    // Stops where the target is; also from inside the end callback of a lap.
    void stop() { m_isMoving = false; }
    // Stop and put the target on the marker (the next toggle moves away from it).
    void setFromPosition();
    void setToPosition();
    bool isFromPosition() const;
    bool isToPosition() const;

    // One step of the running move, once a frame.
    void onUpdate() override;

    engine::Ref<engine::SceneObject> target() const { return m_target; }
    void setTarget(engine::Ref<engine::SceneObject> target) { m_target = target; }
    // World positions of the markers; zero for a missing marker.
    engine::Vector3 fromPosition() const;
    engine::Vector3 toPosition() const;
    bool isMoving() const { return m_isMoving; }
    bool isReverse() const { return m_isReverse; }

    // Authored.
    engine::Ref<engine::SceneObject> m_target;
    engine::Ref<engine::Transform> m_from;
    engine::Ref<engine::Transform> m_to;
    engine::AnimationCurve m_moveCurve;
    float m_moveTime = 1.0f;

private:
    void place(engine::Vector3 position);
    void finishLap();

    EndCallback m_endCallback;
    uint64_t m_runCount = 0;
    bool m_isMoving = false;
    Mover m_mover;
    bool m_isLoop = false;
    bool m_isReverse = false;
};

}  // namespace Zelkor
