#pragma once
// Starts and stops routines through a handle field of the caller, and a small library of
// routines: value ramps, alpha fades, ping-pong loops, a wait on unscaled time, vector and
// integer lerps and a camera shake. The co... functions only create a routine; start it with
// startRoutine, on a behaviour, or by co_await from another routine. Values reach the caller
// through the callback; an empty callback is skipped.

#include <cstdint>
#include <functional>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector3.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineHandle.h"

namespace Zelkor {

class RoutineHelper {
public:
    using ValueCallback = std::function<void(double value, bool done)>;
    using AlphaCallback = std::function<void(float alpha, bool done)>;
    using VectorCallback = std::function<void(engine::Vector3 value)>;
    using IntCallback = std::function<void(int32_t value)>;
    using ShakeCallback = std::function<void()>;

    // Starts routine on owner and stores its handle, only when handle is empty. A routine that
    // ends by itself leaves the handle set: stop before restarting.
    static void startRoutine(engine::Ref<engine::Behaviour> owner, engine::RoutineHandle& handle,
                             engine::Routine routine);
    // Stops the routine of a set handle on owner and empties the handle.
    static void stopRoutine(engine::Ref<engine::Behaviour> owner, engine::RoutineHandle& handle);

    // Ramps curValue up to destValue at v units per second of scaled time; ends with
    // (destValue, true).
    static engine::Routine coValueUp(double curValue, double destValue, float v, ValueCallback callback);
    // Ramps curValue down to destValue; ends with (destValue, true).
    static engine::Routine coValueDown(double curValue, double destValue, float v, ValueCallback callback);
    // Runs the up ramp (curValue < destValue) or the down ramp on owner and waits for it.
    static engine::Routine coValueChange(engine::Ref<engine::Behaviour> owner, double curValue,
                                         double destValue, float v, ValueCallback callback);
    // Up to maxValue and back down to curValue on owner; repeated while isLoop.
    static engine::Routine coPingPongValue(engine::Ref<engine::Behaviour> owner, double curValue,
                                           double maxValue, float v, bool isLoop, ValueCallback callback);
    // Starts coPingPongValue on owner without keeping a handle.
    static void pingPongValue(engine::Ref<engine::Behaviour> owner, double curValue, double maxValue, float v,
                              bool isLoop, ValueCallback callback);

    // Alpha from 1 down to 0 over fadeInTime seconds of scaled time; ends with (0, true).
    static engine::Routine coFadeInAlpha(float fadeInTime, AlphaCallback callback);
    // Alpha from 0 up to 1 over fadeOutTime seconds of scaled time; ends with (1, true).
    static engine::Routine coFadeOutAlpha(float fadeOutTime, AlphaCallback callback);
    // Endless fade in (1 to 0) then fade out (0 to 1) on owner.
    static engine::Routine coPingPongAlpha(engine::Ref<engine::Behaviour> owner, float pingPongTime,
                                           AlphaCallback callback);
    // Starts coPingPongAlpha on owner without keeping a handle.
    static void pingPongAlpha(engine::Ref<engine::Behaviour> owner, float pingPongTime,
                              AlphaCallback callback);

    // Waits waitTime seconds of unscaled time (counts while the time scale is 0).
    static engine::Routine coWaitUnscaleDeltaTimeWait(float waitTime);
    // a to b over runTime seconds (scaled or unscaled); no report when runTime <= 0.
    static engine::Routine coLerpVector3(float runTime, engine::Vector3 a, engine::Vector3 b,
                                         bool isScaledDeltaTime, VectorCallback callback);
    // Integer a to b over runTime seconds, each value truncated toward zero.
    static engine::Routine coLerp(float runTime, int32_t a, int32_t b, bool isScaledDeltaTime,
                                  IntCallback callback);
    // Moves the main camera shakeCount times to random offsets of up to shakeWeight along its
    // right and up axes at shakeSpeed (> 0) units per second of smoothed time, then puts it back
    // and calls callback. Without a main camera the routine ends (logged by the engine).
    static engine::Routine coCameraShake(int32_t shakeCount, float shakeWeight, float shakeSpeed,
                                         ShakeCallback callback);
};

}  // namespace Zelkor
