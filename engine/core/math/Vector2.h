/*
 * Holds a pair of floats as a plain value and supplies the arithmetic, lengths and interpolation
 * on it. The operators return new vectors, and the compound ones assign the result of the plain
 * ones. Lengths, distances and the equality test go through sqrMagnitude(), so a change there
 * reaches them too.
 */
#pragma once
// Two-component single-precision vector.

#include <cmath>

#include "engine/core/math/Mathf.h"

namespace engine {

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    static constexpr Vector2 zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 one() { return {1.0f, 1.0f}; }
    static constexpr Vector2 up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 right() { return {1.0f, 0.0f}; }

    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; a (near) zero vector gives zero.
    Vector2 normalized() const {
        // Measured once for both the test and the division: {3, 4} has length 5 and gives {0.6,
        // 0.8}.
        float m = magnitude();
        return m > 1e-5f ? Vector2{x / m, y / m} : zero();
    }

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    Vector2& operator*=(float s) { return *this = *this * s; }
    // Approximate equality: squared distance below 1e-10, so rounding noise compares equal.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    // Shares the tolerance of ==, so points 0.000001 apart are not unequal, while a NaN component
    // makes this true.
    bool operator!=(Vector2 o) const { return !(*this == o); }

    static float dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    static Vector2 scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    // From x 0 to x 10 with t = 1.5 this stops at 10, while lerpUnclamped runs on to 15.
    static Vector2 lerp(Vector2 a, Vector2 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
    static Vector2 lerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static Vector2 moveTowards(Vector2 current, Vector2 target, float maxDelta) {
        Vector2 d = target - current;
        float m = d.magnitude();
        // Returning target itself avoids overshoot and lands exactly. The zero test matters for a
        // negative maxDelta, where equal points would otherwise reach 0 / 0.
        if (m <= maxDelta || m == 0.0f) return target;
        return current + d / m * maxDelta;
    }
};

inline constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }

}  // namespace engine
