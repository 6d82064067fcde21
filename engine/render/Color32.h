#pragma once
// RGBA colour with 8-bit channels, as textures store their pixels.

#include <cmath>
#include <cstdint>

#include "engine/core/math/Color.h"

namespace engine {

struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}

    // Each channel clamped to 0..1 and rounded to the nearest of 0..255 (NaN gives 0).
    static Color32 fromColor(Color c) { return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)}; }
    Color toColor() const { return Color::from32(r, g, b, a); }

    friend constexpr bool operator==(Color32 x, Color32 y) = default;

private:
    static uint8_t channel(float v) {
        if (!(v > 0.0f)) return 0;
        if (v >= 1.0f) return 255;
        return static_cast<uint8_t>(std::lround(v * 255.0f));
    }
};

}  // namespace engine
