/*
 * Each draw advances one generator shared by the whole process, so an extra call anywhere shifts
 * the numbers later callers get until setSeed restarts the sequence.
 */
#include "engine/core/Random.h"

#include <algorithm>
#include <random>

namespace engine {

namespace {
std::mt19937& generator() {
    static std::mt19937 g(5489u);
    return g;
}
}  // namespace

void Random::setSeed(uint32_t seed) { generator().seed(seed); }

uint32_t Random::next() { return static_cast<uint32_t>(generator()()); }

float Random::value() { return static_cast<float>(static_cast<double>(next()) / 4294967295.0); }

float Random::range(float min, float max) {
    const double u = static_cast<double>(next()) / 4294967295.0;
    const double v = static_cast<double>(min) + (static_cast<double>(max) - static_cast<double>(min)) * u;
    // Rounding to float must not step outside the interval.
    return std::clamp(static_cast<float>(v), std::min(min, max), std::max(min, max));
}

int32_t Random::range(int32_t min, int32_t max) {
    // An empty range returns without drawing, so the sequence does not advance.
    if (max <= min) return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    // Rejection keeps every value equally likely.
    const uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
    // With a span of 10 the limit is 4294967290: the six highest draws are redrawn, else
    // remainders 0 to 5 would come up slightly more often.
    uint64_t draw;
    do {
        draw = next();
    } while (draw >= limit);
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(draw % span));
}

}  // namespace engine
