/*
 * Provides routines that spread work over frames: number ramps, alpha fades, interpolations, an
 * unscaled wait and a camera shake. The ramps, fades and interpolations advance by a frame time,
 * call back and then wait a frame, so the first value is reported before the first wait. The
 * ping-pong routines and coValueChange run their ramps as nested routines on the owner and wait
 * for the handles. startRoutine and stopRoutine manage a handle that the caller keeps.
 */
#include "framework/routine/RoutineHelper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/routine/Wait.h"
#include "framework/console/Console.h"

namespace Zelkor {

namespace {

constexpr const char* kMissingOwner = "owner is null: the routine's host component is missing";

// Starts a nested routine on owner; an empty handle when owner is missing or inactive.
engine::RoutineHandle startOn(const engine::Ref<engine::Behaviour>& owner, engine::Routine routine) {
    engine::Behaviour* host = owner.get();
    if (!host) {
        Console::assert_(false, kMissingOwner);
        return {};
    }
    return host->startRoutine(std::move(routine));
}

// Drops the fraction, so 2.9 gives 2 and -2.9 gives -2, and clamps what int32_t can't hold. The
// comparisons are negated so that NaN fails the first one and returns the minimum instead of
// reaching the cast, which would be undefined.
int32_t truncatedToInt(float value) {
    // The float of a large int can land just past the int range.
    if (!(value > static_cast<float>(std::numeric_limits<int32_t>::min())))
        return std::numeric_limits<int32_t>::min();
    if (!(value < static_cast<float>(std::numeric_limits<int32_t>::max())))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(value);
}

}  // namespace

void RoutineHelper::startRoutine(engine::Ref<engine::Behaviour> owner, engine::RoutineHandle& handle,
                                 engine::Routine routine) {
    engine::Behaviour* host = owner.get();
    Console::assert_(host != nullptr, kMissingOwner);
    // A handle that is not empty blocks the start, so one handle stands for at most one routine;
    // the routine passed in is then dropped.
    if (!host || !handle.isEmpty()) return;
    handle = host->startRoutine(std::move(routine));
}

void RoutineHelper::stopRoutine(engine::Ref<engine::Behaviour> owner, engine::RoutineHandle& handle) {
    engine::Behaviour* host = owner.get();
    Console::assert_(host != nullptr, kMissingOwner);
    if (!host || handle.isEmpty()) return;
    host->stopRoutine(handle);
    // Emptied so that startRoutine accepts this handle again.
    handle = {};
}

// Climbs by v per second of scaled time. From 0 to 10 with v 4 and one-second frames it reports 4,
// 8 and 10 as not done, then 10 as done a frame later. v must be positive, because the loop ends
// only when destValue is reached.
engine::Routine RoutineHelper::coValueUp(double curValue, double destValue, float v, ValueCallback callback) {
    while (curValue < destValue) {
        const float step = v * engine::Time::deltaTime();
        double next = curValue + static_cast<double>(step);
        if (next > destValue) next = destValue;
        curValue = next;
        if (callback) callback(next, false);
        co_await engine::nextFrame();
    }
    if (callback) callback(destValue, true);
}

// Mirror of coValueUp: v is still positive and is subtracted, with destValue as the floor.
engine::Routine RoutineHelper::coValueDown(double curValue, double destValue, float v,
                                           ValueCallback callback) {
    while (curValue > destValue) {
        const float step = v * engine::Time::deltaTime();
        double next = curValue - static_cast<double>(step);
        if (next < destValue) next = destValue;
        curValue = next;
        if (callback) callback(next, false);
        co_await engine::nextFrame();
    }
    if (callback) callback(destValue, true);
}

engine::Routine RoutineHelper::coValueChange(engine::Ref<engine::Behaviour> owner, double curValue,
                                             double destValue, float v, ValueCallback callback) {
    // Equal values take the coValueDown branch, whose loop is skipped, so the callback gets
    // destValue as done straight away. Only the chosen branch is evaluated, so callback is moved
    // once.
    engine::RoutineHandle ramp =
        curValue < destValue ? startOn(owner, coValueUp(curValue, destValue, v, std::move(callback)))
                             : startOn(owner, coValueDown(curValue, destValue, v, std::move(callback)));
    co_await ramp;
}

engine::Routine RoutineHelper::coPingPongValue(engine::Ref<engine::Behaviour> owner, double curValue,
                                               double maxValue, float v, bool isLoop,
                                               ValueCallback callback) {
    do {
        const int64_t frame = engine::Time::frameCount();
        // The callback is copied, not moved, because both ramps and later rounds need it. It
        // receives done at the end of each ramp, so twice per round.
        co_await startOn(owner, coValueUp(curValue, maxValue, v, callback));
        co_await startOn(owner, coValueDown(maxValue, curValue, v, callback));
        // Two ramps that end at once would make an endless loop within one frame.
        if (isLoop && engine::Time::frameCount() == frame) co_await engine::nextFrame();
    } while (isLoop);
}

void RoutineHelper::pingPongValue(engine::Ref<engine::Behaviour> owner, double curValue, double maxValue,
                                  float v, bool isLoop, ValueCallback callback) {
    (void)startOn(owner, coPingPongValue(owner, curValue, maxValue, v, isLoop, std::move(callback)));
}

engine::Routine RoutineHelper::coFadeInAlpha(float fadeInTime, AlphaCallback callback) {
    float elapsed = 0.0f;
    while (elapsed < fadeInTime) {
        elapsed += engine::Time::deltaTime();
        const float alpha = std::max(1.0f - elapsed / fadeInTime, 0.0f);
        if (callback) callback(alpha, false);
        co_await engine::nextFrame();
    }
    if (callback) callback(0.0f, true);
}

// The reverse of coFadeInAlpha: alpha rises from 0 to 1 and is capped there when the last frame
// overshoots.
engine::Routine RoutineHelper::coFadeOutAlpha(float fadeOutTime, AlphaCallback callback) {
    float elapsed = 0.0f;
    while (elapsed < fadeOutTime) {
        elapsed += engine::Time::deltaTime();
        const float alpha = std::min(elapsed / fadeOutTime, 1.0f);
        if (callback) callback(alpha, false);
        co_await engine::nextFrame();
    }
    if (callback) callback(1.0f, true);
}

engine::Routine RoutineHelper::coPingPongAlpha(engine::Ref<engine::Behaviour> owner, float pingPongTime,
                                               AlphaCallback callback) {
    // Has no end of its own; it runs until the routine is stopped from outside.
    for (;;) {
        const int64_t frame = engine::Time::frameCount();
        co_await startOn(owner, coFadeInAlpha(pingPongTime, callback));
        co_await startOn(owner, coFadeOutAlpha(pingPongTime, callback));
        // A time of 0 or less ends both halves at once: wait a frame instead of spinning.
        if (engine::Time::frameCount() == frame) co_await engine::nextFrame();
    }
}

void RoutineHelper::pingPongAlpha(engine::Ref<engine::Behaviour> owner, float pingPongTime,
                                  AlphaCallback callback) {
    (void)startOn(owner, coPingPongAlpha(owner, pingPongTime, std::move(callback)));
}

engine::Routine RoutineHelper::coWaitUnscaleDeltaTimeWait(float waitTime) {
    float elapsed = 0.0f;
    while (elapsed < waitTime) {
        // Unscaled time keeps this wait independent of the time scale.
        elapsed += engine::Time::unscaledDeltaTime();
        co_await engine::nextFrame();
    }
}

engine::Routine RoutineHelper::coLerpVector3(float runTime, engine::Vector3 a, engine::Vector3 b,
                                             bool isScaledDeltaTime, VectorCallback callback) {
    // There is no done flag: the last call carries exactly t = 1. A runTime of 0 or less makes no
    // call at all, so b is then never reported.
    float elapsed = 0.0f;
    while (elapsed < runTime) {
        elapsed += isScaledDeltaTime ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
        const float t = std::min(1.0f, elapsed / runTime);
        if (callback) callback(a + (b - a) * t);
        co_await engine::nextFrame();
    }
}

engine::Routine RoutineHelper::coLerp(float runTime, int32_t a, int32_t b, bool isScaledDeltaTime,
                                      IntCallback callback) {
    float elapsed = 0.0f;
    while (elapsed < runTime) {
        elapsed += isScaledDeltaTime ? engine::Time::deltaTime() : engine::Time::unscaledDeltaTime();
        const float t = std::min(1.0f, elapsed / runTime);
        // From 0 to 10, t = 0.25 gives 2.5, reported as 2. At t = 1 the first term vanishes and b
        // remains, subject to float precision for large ints.
        const float value = (1.0f - t) * static_cast<float>(a) + t * static_cast<float>(b);
        if (callback) callback(truncatedToInt(value));
        co_await engine::nextFrame();
    }
}

engine::Routine RoutineHelper::coCameraShake(int32_t shakeCount, float shakeWeight, float shakeSpeed,
                                             ShakeCallback callback) {
    // Held as a Ref and read at every step: the camera may go away during the shake.
    engine::Ref<engine::Transform> camera(&engine::Camera::main()->transform());
    const engine::Vector3 initial = camera->position();
    for (int32_t i = 0; i < shakeCount; ++i) {
        const float h = engine::Random::range(-1.0f, 1.0f);
        const float w = engine::Random::range(-1.0f, 1.0f);
        const engine::Vector3 horizontal = camera->right() * h;
        const engine::Vector3 vertical = camera->up() * w;
        const float m = engine::Random::range(0.0f, 1.0f);
        // Picks a random point on the line between the two offsets: h = 1, w = 1 and m = 0.5 give
        // half a unit right and half a unit up, then scaled by shakeWeight.
        const engine::Vector3 offset = (horizontal + (vertical - horizontal) * m) * shakeWeight;
        // Measured from the initial position, not the current one, so successive shakes don't
        // drift away.
        const engine::Vector3 target = initial + offset;
        const engine::Vector3 from = camera->position();
        // An offset of length 0.5 at speed 10 takes 0.05 seconds. shakeSpeed is a divisor and must
        // be positive.
        const float duration = offset.magnitude() / shakeSpeed;
        float elapsed = 0.0f;
        while (elapsed < duration) {
            elapsed += engine::Time::smoothDeltaTime();
            camera->setPosition(from + (target - from) * std::min(elapsed / duration, 1.0f));
            co_await engine::nextFrame();
        }
    }
    // Puts the camera back exactly where it started, which also overrides moves made by other code
    // during the shake.
    camera->setPosition(initial);
    if (callback) callback();
}

}  // namespace Zelkor
