#pragma once
// What a phase hook knows of the frame it runs in: read time from here, not from Time's globals.

#include <cstdint>

namespace engine {

struct FrameContext {
    // Scaled frame time in seconds (capped); inside FixedUpdate, the fixed step. Usually 1/60.
    float deltaTime = 0.0f;
    // Frame time in seconds ignoring the time scale.
    float unscaledDeltaTime = 0.0f;
    // Frames begun so far (1 during the first frame).
    int64_t frameCount = 0;
    // Scaled seconds between fixed steps. Usually 0.02.
    float fixedDeltaTime = 0.02f;
};

}  // namespace engine
