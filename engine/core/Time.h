#pragma once
// Frame time of the engine. The player advances it once a frame (phase 1) with the unscaled
// frame time; everything else reads it. Headless and deterministic: real time is the sum of the
// frame times handed to the player.

#include <cstdint>

namespace engine {

class Time {
public:
    // Summed frame times this close below a step or a wait's length count as reaching it.
    static constexpr double kStepTolerance = 1e-6;

    // Scaled frame time in seconds: min(unscaled * timeScale, maximumDeltaTime); inside a fixed
    // step, fixedDeltaTime. Usually 1/60.
    static float deltaTime();
    // Frame time in seconds ignoring the time scale (not capped).
    static float unscaledDeltaTime();
    // Scaled frame time smoothed over recent frames.
    static float smoothDeltaTime();
    // Factor from unscaled to scaled time; 1 by default, 0 pauses scaled time.
    static float timeScale();
    // Sets the time scale; a negative or non-finite value is refused with an error.
    static void setTimeScale(float scale);
    // Scaled seconds between fixed steps; 0.02 by default.
    static float fixedDeltaTime();
    static void setFixedDeltaTime(float seconds);
    // Cap of one frame's scaled time and of its fixed steps; 1/3 s by default.
    static float maximumDeltaTime();
    static void setMaximumDeltaTime(float seconds);
    // Scaled seconds since start (at the start of this frame).
    static double time();
    // Unscaled seconds since start (at the start of this frame).
    static double unscaledTime();
    // Seconds since start in real (here: summed unscaled frame) time.
    static double realtimeSinceStartup();
    // Scaled seconds of fixed steps done so far.
    static double fixedTime();
    // Frames begun so far (1 during the first frame).
    static int64_t frameCount();
    // True while fixed steps run.
    static bool inFixedTimeStep();

    // Engine side. Phase 1: begins a frame with this unscaled frame time (negative or NaN = 0).
    static void beginFrame(float unscaledSeconds);
    // Phase 3: number of fixed steps due this frame, taken from the scaled-time accumulator.
    static int32_t takeFixedSteps();
    // Marks the fixed steps running (deltaTime reads fixedDeltaTime meanwhile).
    static void setInFixedTimeStep(bool inside);
    // Advances fixedTime by one step.
    static void advanceFixedTime();
    // Back to the start state (between tests).
    static void reset();
};

}  // namespace engine
