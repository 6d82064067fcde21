#pragma once
// The screen's size in pixels as the render facilities read it (cameras, screen reads,
// screenshots). Headless: a settable size, 1080 x 1920 by default. The UI's screen facade can
// forward to this (or this to it); keep it trivial.

#include <cstdint>

namespace engine {

class ScreenSize {
public:
    // Width and height in pixels; always at least 1.
    static int32_t width();
    static int32_t height();
    // Sets the size; values below 1 are raised to 1 (with an error).
    static void set(int32_t width, int32_t height);
    // Back to 1080 x 1920.
    static void reset();

    static constexpr int32_t DefaultWidth = 1080;
    static constexpr int32_t DefaultHeight = 1920;
};

}  // namespace engine
