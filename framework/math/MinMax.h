#pragma once

namespace Zelkor {

// A float range authored as two bounds.
struct MinMax {
    float min = 0.0f;
    float max = 0.0f;

    constexpr MinMax() = default;
    constexpr MinMax(float min_, float max_) : min(min_), max(max_) {}

    // A draw from the engine's random source in [min, max], both ends included.
    float value() const;
};

}  // namespace Zelkor
