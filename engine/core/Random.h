#pragma once
// The engine's shared pseudo-random source (std::mt19937 with explicit range arithmetic, so
// that a seed gives the same numbers with every standard library).

#include <cstdint>

namespace engine {

class Random {
public:
    // Restarts the sequence from a seed.
    static void setSeed(uint32_t seed);
    // Float in [min, max], both ends included (the ends may come in either order).
    static float range(float min, float max);
    // Integer in [min, max), max excluded; min when max <= min.
    static int32_t range(int32_t min, int32_t max);
    // Float in [0, 1], both ends included.
    static float value();
    // Raw 32-bit draw.
    static uint32_t next();
};

}  // namespace engine
