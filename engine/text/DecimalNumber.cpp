/*
 * Converts integers and doubles to digits and a scale, rounds that form and reads it back. Both
 * builders drop trailing zeros, so an empty digit string means zero. fromDouble leaves the
 * stripping to round, while fromInteger strips its own digits.
 */
#include "engine/text/DecimalNumber.h"

#include <charconv>
#include <cstdlib>
#include <system_error>

namespace engine::text {

DecimalNumber DecimalNumber::fromInteger(uint64_t magnitude, bool negative) {
    DecimalNumber n;
    if (magnitude == 0) return n;
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
    n.digits.assign(buffer, result.ptr);
    // The scale is set before trailing zeros go: 1200 becomes "12" with scale 4.
    n.scale = static_cast<int32_t>(n.digits.size());
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    n.negative = negative;
    return n;
}

DecimalNumber DecimalNumber::fromDouble(double value, int32_t precision) {
    DecimalNumber n;
    if (value == 0) return n;
    // 40 correctly rounded digits, then a half-up rounding to the precision: the extra digits
    // make the result match rounding the exact binary value (ties included) in all but
    // astronomically rare cases.
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, 39);
    const char* p = buffer;
    if (*p == '-') {
        n.negative = true;
        ++p;
    }
    for (; p < result.ptr && *p != 'e'; ++p) {
        if (*p != '.') n.digits.push_back(*p);
    }
    int exponent = 0;
    if (p < result.ptr) std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), result.ptr, exponent);
    // Scientific form has one digit before the point and the scale counts it: 2.5e3 gives scale 4.
    n.scale = exponent + 1;
    n.round(precision);
    if (n.isZero()) n.negative = false;
    return n;
}

void DecimalNumber::round(int32_t count) {
    const auto size = static_cast<int32_t>(digits.size());
    int32_t kept = count < 0 ? 0 : (count < size ? count : size);
    // A negative count fails kept == count, so it never rounds up.
    if (kept == count && kept < size && digits[kept] >= '5') {
        while (kept > 0 && digits[kept - 1] == '9') --kept;
        if (kept > 0) {
            ++digits[kept - 1];
        } else {
            // The carry ran off the front: "996" with scale 0, cut to two digits, becomes "1" with
            // scale 1.
            ++scale;
            digits[0] = '1';
            kept = 1;
        }
    } else {
        while (kept > 0 && digits[kept - 1] == '0') --kept;
    }
    digits.resize(kept);
    if (kept == 0) {
        scale = 0;
        negative = false;
    }
}

double DecimalNumber::toDouble() const {
    if (digits.empty()) return 0;
    std::string text = (negative ? "-0." : "0.") + digits + "e" + std::to_string(scale);
    double value = 0;
    // Out of range leaves value at 0, so the caller's round-trip comparison fails as it should.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace engine::text
