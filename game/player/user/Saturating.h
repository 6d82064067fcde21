#pragma once
// Gold and price sums that stop at the type's limits instead of overflowing.

#include <cstdint>
#include <limits>

namespace tidewake {

class Saturating {
public:
    // a + b, held at the int64 limits.
    static int64_t add(int64_t a, int64_t b) {
        int64_t sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    // a - b, held at the int64 limits.
    static int64_t sub(int64_t a, int64_t b) {
        int64_t diff = 0;
        if (!__builtin_sub_overflow(a, b, &diff)) return diff;
        return b < 0 ? std::numeric_limits<int64_t>::max() : std::numeric_limits<int64_t>::min();
    }
    // a + b, held at the int32 limits.
    static int32_t add(int32_t a, int32_t b) {
        int32_t sum = 0;
        if (!__builtin_add_overflow(a, b, &sum)) return sum;
        return b > 0 ? std::numeric_limits<int32_t>::max() : std::numeric_limits<int32_t>::min();
    }
    // a * b for b >= 0, held at the int64 limits.
    static int64_t mul(int64_t a, int64_t b) {
        int64_t product = 0;
        if (!__builtin_mul_overflow(a, b, &product)) return product;
        return (a < 0) != (b < 0) ? std::numeric_limits<int64_t>::min() : std::numeric_limits<int64_t>::max();
    }
};

}  // namespace tidewake
