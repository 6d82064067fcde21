/*
 * Stores a colour as four floats and supplies the arithmetic to mix, scale and compare colours by
 * value. Alpha is handled like the other channels, so the operators, equality and blending act on
 * it too. Nothing here clamps a channel, so sums and unclamped blends can leave 0..1.
 */
#pragma once
// RGBA colour with float channels, usually in 0..1.

#include "engine/core/math/Mathf.h"

namespace engine {

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr Color black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color clear() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Color red() { return {1.0f, 0.0f, 0.0f, 1.0f}; }
    static constexpr Color green() { return {0.0f, 1.0f, 0.0f, 1.0f}; }
    static constexpr Color blue() { return {0.0f, 0.0f, 1.0f, 1.0f}; }
    static constexpr Color yellow() { return {1.0f, 0.92156863f, 0.015686275f, 1.0f}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1.0f}; }
    // From 8-bit channels.
    static constexpr Color from32(int r, int g, int b, int a = 255) {
        // The float divisor avoids integer division: 51 becomes 0.2, where 51 / 255 in ints would
        // give 0.
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Uses a relative tolerance per channel, so colours that differ only by rounding match; a NaN
    // channel never does.
    bool operator==(Color o) const {
        return Mathf::approximately(r, o.r) && Mathf::approximately(g, o.g) && Mathf::approximately(b, o.b) &&
               Mathf::approximately(a, o.a);
    }
    bool operator!=(Color o) const { return !(*this == o); }

    static Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, Mathf::clamp01(t)); }
    // From black to white with t = 0.25, r, g and b become 0.25 and a stays 1.
    static Color lerpUnclamped(Color x, Color y, float t) { return x + (y - x) * t; }
};

}  // namespace engine
