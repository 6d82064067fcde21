#include "framework/math/SystemRandom.h"

#include "engine/text/WallClock.h"
#include "engine/core/math/Mathf.h"
#include "engine/core/StateRegistry.h"

namespace Zelkor {

std::mt19937& SystemRandom::getRandom() {
    if (!random) {
        // Low 32 bits of the local time in 100 ns ticks, plus one.
        const auto ticks = static_cast<uint64_t>(engine::WallClock::now().ticks());
        random = std::make_unique<std::mt19937>(static_cast<uint32_t>(ticks) + 1u);
    }
    return *random;
}

int32_t SystemRandom::range(int32_t min, int32_t max) {
    std::mt19937& generator = getRandom();
    if (max <= min) return min;
    // Span up to 2^32 - 1 in 64 bits; the draw scaled into it keeps every library's sequence equal.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - static_cast<int64_t>(min));
    const uint64_t offset = (static_cast<uint64_t>(generator()) * span) >> 32;
    return static_cast<int32_t>(static_cast<int64_t>(min) + static_cast<int64_t>(offset));
}

int32_t SystemRandom::range(int32_t max) { return range(0, max); }

int32_t SystemRandom::value() { return range(0, 2147483647); }

float SystemRandom::range(float min, float max) {
    const int32_t low = engine::Mathf::toInt(min * 1000000.0f);
    const int32_t high = engine::Mathf::toInt(max * 1000000.0f);
    return static_cast<float>(range(low, high)) / 1000000.0f;
}

void SystemRandom::reset() { random.reset(); }

namespace {
const engine::StateReset kSystemRandomReset{engine::ResetOrder::kAboveSettings, "SystemRandom", &SystemRandom::reset};
}  // namespace

}  // namespace Zelkor
