#pragma once
// Single-precision maths helpers used throughout the engine and the game.

#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float PI = 3.14159265358979f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    // Smallest positive float (a denormal), the engine's Epsilon.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int32_t clamp(int32_t v, int32_t lo, int32_t hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
    // a + (b - a) * t with t clamped to [0, 1].
    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    // Where v lies between a and b, clamped to [0, 1]; 0 when a == b.
    static float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
    // Moves current towards target by at most maxDelta.
    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + sign(target - current) * maxDelta;
    }
    // 1 for v >= 0, -1 otherwise: sign(0) is 1, so a sign never zeroes a product.
    static float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
    // Relative comparison with a floor of 8 epsilons, so values near 0 compare too.
    static bool approximately(float a, float b) {
        float scale = std::fmax(std::fabs(a), std::fabs(b));
        return std::fabs(b - a) < std::fmax(1e-6f * scale, Epsilon * 8.0f);
    }
    // t wrapped into [0, length).
    static float repeat(float t, float length) {
        return clamp(t - std::floor(t / length) * length, 0.0f, length);
    }
    // t bouncing between 0 and length.
    static float pingPong(float t, float length) {
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    // Shortest difference between two angles in degrees, in [-180, 180].
    static float deltaAngle(float current, float target) {
        float delta = repeat(target - current, 360.0f);
        if (delta > 180.0f) delta -= 360.0f;
        return delta;
    }
    static float lerpAngle(float a, float b, float t) { return a + deltaAngle(a, b) * clamp01(t); }
    // Hermite interpolation between from and to, t clamped.
    static float smoothStep(float from, float to, float t) {
        t = clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    // Critically damped spring towards target; velocity is carried by the caller between calls.
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return smoothDamp(current, target, currentVelocity, smoothTime, Infinity, deltaTime);
    }
    // Rounds half to even (banker's rounding), so halves do not drift upward.
    static float round(float v) { return std::nearbyint(v); }
    // Float to int with the range checked: out-of-range and NaN clamp instead of being undefined.
    static int32_t toInt(float v);
    static int32_t floorToInt(float v) { return toInt(std::floor(v)); }
    static int32_t ceilToInt(float v) { return toInt(std::ceil(v)); }
    static int32_t roundToInt(float v) { return toInt(round(v)); }
    static int64_t toInt64(double v);
};

}  // namespace engine
