/*
 * Moves a transform in a straight line while turning it to face its travel, using two routines
 * hosted on the owner. move stops both routines and starts coMove, which starts the turn itself
 * through startForward once it knows the direction and duration. The routines and the mover share
 * one State holding a handle for each. A routine clears its own handle when it ends, and the stop
 * methods end it early through the same handle.
 */
#include "framework/mover/ObjectMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/math/Quaternion.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"
#include "framework/routine/RoutineHelper.h"

namespace Zelkor {

namespace {

constexpr const char* kMissingOwner = "owner is null";

// Spherical interpolation of directions: the angle and the length are interpolated.
engine::Vector3 slerpVector(engine::Vector3 a, engine::Vector3 b, float t) {
    const float la = a.magnitude();
    const float lb = b.magnitude();
    // A zero vector has no direction and would divide by zero below, so it is blended linearly.
    if (la == 0.0f || lb == 0.0f) return engine::Vector3::lerpUnclamped(a, b, t);
    const engine::Vector3 na = a / la;
    const engine::Vector3 nb = b / lb;
    const float cosine = std::clamp(engine::Vector3::dot(na, nb), -1.0f, 1.0f);
    const float angle = std::acos(cosine);
    engine::Vector3 axis = engine::Vector3::cross(na, nb);
    // Parallel vectors give no usable cross product. Nearly equal directions need no turn, so a
    // linear blend is enough.
    if (axis.sqrMagnitude() < 1e-12f) {
        if (cosine > 0.0f) return engine::Vector3::lerpUnclamped(a, b, t);
        // Opposite directions: turn about any axis square to a.
        axis = engine::Vector3::cross(na, engine::Vector3::up());
        // When a itself points along up, that cross product vanishes too, and right serves
        // instead.
        if (axis.sqrMagnitude() < 1e-12f) axis = engine::Vector3::cross(na, engine::Vector3::right());
    }
    // Radians to degrees. From (0,0,1) to (1,0,0) at t = 0.5 the axis is +y and the angle 45,
    // giving about (0.707, 0, 0.707).
    const float degrees = angle * t * 57.29578f;
    const engine::Vector3 dir = engine::Quaternion::angleAxis(degrees, axis.normalized()) * na;
    return dir * (la + (lb - la) * t);
}

// Sets the forward direction; a zero direction leaves the rotation as it is.
void setForward(engine::Transform& target, engine::Vector3 dir) {
    if (dir.sqrMagnitude() == 0.0f) return;
    target.setRotation(engine::Quaternion::lookRotation(dir));
}

}  // namespace

ObjectMover::ObjectMover() : m_state(std::make_shared<State>()) {}

void ObjectMover::move(engine::Ref<engine::Behaviour> owner, engine::Ref<engine::Transform> target,
                       engine::Vector3 destPosition, float moveV, bool isLocal, Callback callback) {
    Console::assert_(owner.isValid(), kMissingOwner);
    if (!owner) return;
    stop(owner);
    engine::RoutineHandle h = owner->startRoutine(
        coMove(m_state, owner, target, destPosition, moveV, isLocal, std::move(callback)));
    // A move that arrived in its first step has already ended and keeps no handle.
    if (h.isRunning()) m_state->coMove = h;
}

void ObjectMover::forward(engine::Ref<engine::Behaviour> owner, engine::Ref<engine::Transform> target,
                          engine::Vector3 destDir, float moveTime) {
    // Replaces only the turn; a running move carries on.
    RoutineHelper::stopRoutine(owner, m_state->coForward);
    if (!owner) return;
    startForward(m_state, owner, target, destDir, moveTime);
}

void ObjectMover::startForward(const std::shared_ptr<State>& state, engine::Ref<engine::Behaviour> owner,
                               engine::Ref<engine::Transform> target, engine::Vector3 destDir,
                               float moveTime) {
    engine::RoutineHandle h =
        owner->startRoutine(coForward(state, target, destDir, moveTime, kMaxForwardTime));
    // A turn that finished inside startRoutine has already cleared its slot, and storing its
    // handle would leave an ended routine there.
    if (h.isRunning()) state->coForward = h;
}

void ObjectMover::stop(engine::Ref<engine::Behaviour> owner) {
    Console::assert_(owner.isValid(), kMissingOwner);
    if (!owner) return;
    RoutineHelper::stopRoutine(owner, m_state->coMove);
    RoutineHelper::stopRoutine(owner, m_state->coForward);
}

void ObjectMover::stopMove(engine::Ref<engine::Behaviour> owner) {
    RoutineHelper::stopRoutine(owner, m_state->coMove);
}

void ObjectMover::stopForward(engine::Ref<engine::Behaviour> owner) {
    RoutineHelper::stopRoutine(owner, m_state->coForward);
}

engine::Routine ObjectMover::coMove(std::shared_ptr<State> state, engine::Ref<engine::Behaviour> owner,
                                    engine::Ref<engine::Transform> target, engine::Vector3 destPosition,
                                    float moveV, bool isLocal, Callback callback) {
    // The start is read once and cur is advanced from it, so position changes made by others
    // during the move are overwritten on the next step.
    engine::Vector3 cur = isLocal ? target->localPosition() : target->position();
    engine::Vector3 dir = destPosition - cur;
    const float len = dir.magnitude();
    dir = dir.normalized();
    const float moveTime = len / moveV;
    RoutineHelper::stopRoutine(owner, state->coForward);
    startForward(state, owner, target, dir, moveTime);
    float covered = 0.0f;
    while (covered < len) {
        float s = moveV * engine::Time::deltaTime();
        // The last step is cut to the remainder: length 10 at speed 4 with 1 s frames moves 4, 4
        // and 2. That frame still reports false; arrival is reported when the routine resumes.
        if (covered + s > len) s = len - covered;
        covered += s;
        cur += dir * s;
        if (isLocal)
            target->setLocalPosition(cur);
        else
            target->setPosition(cur);
        if (callback) callback(false);
        co_await engine::nextFrame();
    }
    // Writes the exact destination, removing the rounding error summed up in cur.
    if (isLocal)
        target->setLocalPosition(destPosition);
    else
        target->setPosition(destPosition);
    // Cleared before the final callback, so a new move started from there neither stops this
    // routine while it runs nor has its own handle wiped afterwards.
    state->coMove = {};
    if (callback) callback(true);
}

engine::Routine ObjectMover::coForward(std::shared_ptr<State> state, engine::Ref<engine::Transform> target,
                                       engine::Vector3 destDir, float moveTime, float maxTime) {
    const engine::Vector3 from = target->forward();
    const float d = engine::Vector3::dot(from, destDir);
    // Maps the dot product of unit directions to a share of maxTime: same direction 0, right angle
    // 0.5, opposite 1. With maxTime 1 a right angle takes 0.5 s, or moveTime if that is shorter.
    const float share = 1.0f - (d + 1.0f) * 0.5f;
    // std::min keeps the first argument when moveTime is not a number (a zero-length move).
    const float turnTime = std::min(share * maxTime, moveTime);
    float elapsed = 0.0f;
    // A turn time of zero skips the loop, and with it the division, and snaps to destDir below.
    while (elapsed < turnTime) {
        elapsed = std::min(turnTime, elapsed + engine::Time::deltaTime());
        setForward(*target, slerpVector(from, destDir, elapsed / turnTime));
        co_await engine::nextFrame();
    }
    setForward(*target, destDir);
    state->coForward = {};
}

}  // namespace Zelkor
