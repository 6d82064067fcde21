#pragma once
// A number as decimal digits and a scale, the common ground of every numeric format:
// value = 0.d1d2d3... × 10^scale. Doubles enter with 15 significant digits and floats with 7,
// as the platform's formatter saw them, which is why 2.675 prints "2.68" with two decimals.

#include <cstdint>
#include <string>

namespace engine::text {

struct DecimalNumber {
    std::string digits;  // significant digits: no leading or trailing zeros; empty for zero
    int32_t scale = 0;   // position of the decimal point relative to the first digit
    bool negative = false;

    // An integer given by its magnitude and sign.
    static DecimalNumber fromInteger(uint64_t magnitude, bool negative);
    // A finite double rounded to `precision` significant digits (1..40), halves away from zero.
    static DecimalNumber fromDouble(double value, int32_t precision);

    // Keeps the first `count` digits, rounding halves away from zero (count may be 0 or below,
    // which keeps nothing or rounds up to a single 1). A zero result clears sign and scale.
    void round(int32_t count);
    bool isZero() const { return digits.empty(); }
    // The digits back as a double (used by the round-trip format).
    double toDouble() const;
};

}  // namespace engine::text
