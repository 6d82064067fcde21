#pragma once
// The device screen as the UI sees it: size in pixels (portrait 1080 x 1920 by default), the safe
// area (never of zero size) and the density. Settable, so tests can stand in for any device.
// Changing the size re-fits every root canvas at once.

#include <cstdint>

#include "engine/core/math/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr int32_t kDefaultWidth = 1080;
    static constexpr int32_t kDefaultHeight = 1920;
    static constexpr float kDefaultDpi = 440.0f;

    // Width in pixels.
    static int32_t width();
    // Height in pixels.
    static int32_t height();
    // Sets the size in pixels; non-positive sizes are refused with an error.
    static void setSize(int32_t width, int32_t height);
    // The part of the screen not covered by notches or bars, in pixels (bottom-left origin). The
    // whole screen unless set; a custom area is kept inside the screen and never of zero size.
    static Rect safeArea();
    // Sets a custom safe area; one without area is refused with an error (the screen is used).
    static void setSafeArea(Rect area);
    // Back to the whole screen.
    static void clearSafeArea();
    // Dots per inch; 440 by default (a phone), 0 when unknown.
    static float dpi();
    static void setDpi(float dpi);
    // Default size, safe area and density (between tests).
    static void reset();
};

}  // namespace engine
