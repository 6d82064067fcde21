#pragma once

#include <cstdint>

namespace Zelkor {

// A pair of integers. The arithmetic wraps on overflow (two's complement) instead of being
// undefined.
struct Int2 {
    int32_t x = 0;
    int32_t y = 0;

    constexpr Int2() = default;
    constexpr Int2(int32_t _x, int32_t _y) : x(_x), y(_y) {}

    // x * y.
    constexpr int32_t multi() const {
        return static_cast<int32_t>(static_cast<uint32_t>(x) * static_cast<uint32_t>(y));
    }
    // x + y.
    constexpr int32_t sum() const {
        return static_cast<int32_t>(static_cast<uint32_t>(x) + static_cast<uint32_t>(y));
    }
    // x - y.
    constexpr int32_t sub() const {
        return static_cast<int32_t>(static_cast<uint32_t>(x) - static_cast<uint32_t>(y));
    }

    constexpr bool operator==(const Int2&) const = default;
};

}  // namespace Zelkor
