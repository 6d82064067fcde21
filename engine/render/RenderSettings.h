#pragma once
// Scene-wide lighting and fog: ambient light colour, fog switch, colour, mode and distances.

#include <cstdint>

#include "engine/core/math/Color.h"

namespace engine {

enum class FogMode : int32_t { Linear = 1, Exponential = 2, ExponentialSquared = 3 };

class RenderSettings {
public:
    static Color ambientLight();
    static void setAmbientLight(Color c);
    static float ambientIntensity();
    static void setAmbientIntensity(float v);
    static bool fog();
    static void setFog(bool on);
    static Color fogColor();
    static void setFogColor(Color c);
    static FogMode fogMode();
    static void setFogMode(FogMode mode);
    // Linear fog starts and is full at these distances from the camera (world units).
    static float fogStartDistance();
    static void setFogStartDistance(float d);
    static float fogEndDistance();
    static void setFogEndDistance(float d);
    // Density of the exponential modes; 0.01 by default.
    static float fogDensity();
    static void setFogDensity(float d);
    // Back to the defaults (grey ambient, fog off, linear 0..300).
    static void reset();
};

}  // namespace engine
