/*
 * Gives the engine's 3D value type its arithmetic, products, interpolation and per-axis helpers.
 * Each operation takes and returns vectors by value, except that the compound operators change
 * their own object and smoothDamp updates the velocity passed to it. Scalar work such as clamping
 * and damping is left to Mathf, and Vector2 converts in implicitly with z = 0. Bounds and
 * Quaternion build on this type.
 */
#pragma once
// Three-component single-precision vector.

#include <cmath>

#include "engine/core/math/Mathf.h"
#include "engine/core/math/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit, so 2D points pass where 3D ones are taken
    // Explicit because it drops z: going from 3D to 2D has to be written out, or done with xy().
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    static constexpr Vector3 zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 one() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 back() { return {0.0f, 0.0f, -1.0f}; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Unit vector in the same direction; a (near) zero vector gives zero.
    Vector3 normalized() const {
        float m = magnitude();
        return m > 1e-5f ? Vector3{x / m, y / m, z / m} : zero();
    }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    Vector3& operator*=(float s) { return *this = *this * s; }
    Vector3& operator/=(float s) { return *this = *this / s; }
    // Approximate equality: squared distance below 1e-10, so rounding noise compares equal.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    static float dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // Order matters, since swapping a and b negates the result. right() x up() gives {0, 0, 1},
    // which is forward().
    static Vector3 cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static Vector3 lerp(Vector3 a, Vector3 b, float t) { return lerpUnclamped(a, b, Mathf::clamp01(t)); }
    static Vector3 lerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    static Vector3 moveTowards(Vector3 current, Vector3 target, float maxDelta) {
        Vector3 d = target - current;
        float m = d.magnitude();
        if (m <= maxDelta || m == 0.0f) return target;
        // With d = {0, 3, 4} and maxDelta 1, m is 5 and the step is {0, 0.6, 0.8}.
        return current + d / m * maxDelta;
    }
    // onNormal need not have unit length, because dividing by its squared length cancels the
    // scale: {3, 4, 0} onto {2, 0, 0} is {2, 0, 0} * (6 / 4) = {3, 0, 0}.
    static Vector3 project(Vector3 v, Vector3 onNormal) {
        float sq = dot(onNormal, onNormal);
        return sq < Mathf::Epsilon ? zero() : onNormal * (dot(v, onNormal) / sq);
    }
    // Angle between two vectors in degrees, 0..180; 0 when either is zero.
    static float angle(Vector3 a, Vector3 b) {
        // One square root of the product stands for both lengths multiplied. Very short vectors
        // also fall under the limit below: two of length 1e-8 give 1e-16 and so an angle of 0.
        float denom = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
        if (denom < 1e-15f) return 0.0f;
        // Rounding can push the quotient just past 1 or -1 for parallel vectors, where acos would
        // return NaN, hence the clamp.
        return std::acos(Mathf::clamp(dot(a, b) / denom, -1.0f, 1.0f)) * Mathf::Rad2Deg;
    }
    // Damps each axis by itself with no speed limit. The caller must keep the same velocity
    // variable from one call to the next, as the motion's state lives there.
    static Vector3 smoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime,
                              float deltaTime) {
        return {Mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, deltaTime),
                Mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, deltaTime),
                Mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, deltaTime)};
    }
    // Works per component, so the result may equal neither input: {1, 5, 0} and {3, 2, 0} give {1,
    // 2, 0}. Bounds::encapsulate relies on this to grow a box corner.
    static Vector3 min(Vector3 a, Vector3 b) {
        return {std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fmin(a.z, b.z)};
    }
    static Vector3 max(Vector3 a, Vector3 b) {
        return {std::fmax(a.x, b.x), std::fmax(a.y, b.y), std::fmax(a.z, b.z)};
    }
};

inline constexpr Vector3 operator*(float s, Vector3 v) { return v * s; }

}  // namespace engine
