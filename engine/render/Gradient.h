#pragma once
// A colour gradient over 0..1 from colour keys and alpha keys, blended linearly between keys
// (or held per key in Fixed mode); evaluation clamps the time to 0..1.

#include <cstdint>
#include <vector>

#include "engine/core/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;  // 0..1

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color c, float t) : color(c), time(t) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;  // 0..1

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float a, float t) : alpha(a), time(t) {}
};

enum class GradientMode : int32_t {
    Blend = 0,  // linear blend between neighbouring keys
    Fixed = 1,  // the value of the first key at or after the time
};

class Gradient {
public:
    // White and opaque from 0 to 1.
    Gradient();

    // Colour at time (clamped to 0..1): rgb from the colour keys, alpha from the alpha keys.
    Color evaluate(float time) const;

    // Replaces both key lists; each is sorted by time (times clamped to 0..1). An empty list
    // behaves as white (colour) or opaque (alpha).
    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
    const std::vector<GradientColorKey>& colorKeys() const { return m_colorKeys; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return m_alphaKeys; }
    GradientMode mode() const { return m_mode; }
    void setMode(GradientMode mode) { m_mode = mode; }

private:
    std::vector<GradientColorKey> m_colorKeys;
    std::vector<GradientAlphaKey> m_alphaKeys;
    GradientMode m_mode = GradientMode::Blend;
};

}  // namespace engine
