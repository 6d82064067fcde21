#pragma once
// Moves a transform to a destination at a constant speed with a routine on a host component,
// turning it toward its direction of travel with a second routine. A new move replaces the
// running one. The routines keep the mover's state alive, so the mover may be dropped first.

#include <functional>
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Zelkor {

class ObjectMover {
public:
    using Callback = std::function<void(bool done)>;

    ObjectMover();

    // Stops both routines and moves target to destPosition (local or world) at moveV units per
    // second of scaled time; callback(false) each frame, then callback(true) at the destination.
    void move(engine::Ref<engine::Behaviour> owner, engine::Ref<engine::Transform> target,
              engine::Vector3 destPosition, float moveV, bool isLocal, Callback callback);
    // Turns target's forward to destDir in at most moveTime (and at most 1 s).
    void forward(engine::Ref<engine::Behaviour> owner, engine::Ref<engine::Transform> target,
                 engine::Vector3 destDir, float moveTime);
    // Stops both routines; stopMove and stopForward one each.
    void stop(engine::Ref<engine::Behaviour> owner);
    void stopMove(engine::Ref<engine::Behaviour> owner);
    void stopForward(engine::Ref<engine::Behaviour> owner);

    // Handles of the running routines; empty when none runs (also after one ended by itself).
    engine::RoutineHandle moveHandle() const { return m_state->coMove; }
    engine::RoutineHandle forwardHandle() const { return m_state->coForward; }

    // Longest turn, in seconds.
    static constexpr float kMaxForwardTime = 1.0f;

private:
    struct State {
        engine::RoutineHandle coMove;
        engine::RoutineHandle coForward;
    };
    static engine::Routine coMove(std::shared_ptr<State> state, engine::Ref<engine::Behaviour> owner,
                                  engine::Ref<engine::Transform> target, engine::Vector3 destPosition,
                                  float moveV, bool isLocal, Callback callback);
    static engine::Routine coForward(std::shared_ptr<State> state, engine::Ref<engine::Transform> target,
                                     engine::Vector3 destDir, float moveTime, float maxTime);
    static void startForward(const std::shared_ptr<State>& state, engine::Ref<engine::Behaviour> owner,
                             engine::Ref<engine::Transform> target, engine::Vector3 destDir, float moveTime);

    std::shared_ptr<State> m_state;
};

}  // namespace Zelkor
