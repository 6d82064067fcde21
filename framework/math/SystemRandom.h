#pragma once

#include <cstdint>
#include <memory>
#include <random>

namespace Zelkor {

// The game's own shared generator (patrol points, chest rewards, random quests, shop gifts),
// separate from the engine's random source. Seeded once from the wall clock on first use.
class SystemRandom {
public:
    // Integer with min <= r < max; min when max <= min.
    static int32_t range(int32_t min, int32_t max);
    // Integer with 0 <= r < max; 0 when max <= 0.
    static int32_t range(int32_t max);
    // Non-negative integer below 2147483647.
    static int32_t value();
    // A value with six decimals in [min, max), max excluded: the integer range of the bounds times
    // 10^6 (truncated toward zero; bounds beyond +-2147.483647 are clamped to that), over 10^6.
    static float range(float min, float max);

    // Drops the generator, so the next call seeds a new one from the clock (test harness).
    static void reset();

private:
    static std::mt19937& getRandom();
    static inline std::unique_ptr<std::mt19937> random;
};

}  // namespace Zelkor
