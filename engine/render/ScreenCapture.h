#pragma once
// Screenshots of the screen. Headless the screen is blank (opaque black) at the current screen
// size.

#include <memory>
#include <string>

#include "engine/render/Texture2D.h"

namespace engine {

class ScreenCapture {
public:
    // Writes the screen as a PNG file; a relative path is taken inside the persistent data
    // folder. false (logged) when the file cannot be written.
    static bool captureScreenshot(const std::string& path);
    // The screen as a new RGBA32 texture of the screen's size.
    static std::shared_ptr<Texture2D> captureScreenshotAsTexture();
};

}  // namespace engine
