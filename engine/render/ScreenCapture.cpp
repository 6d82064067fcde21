/*
 * Captures the screen into a texture and, for files, encodes that as PNG and writes it out. The
 * file path is settled first, then the image is encoded in memory, and only then is the file
 * opened.
 */
#include "engine/render/ScreenCapture.h"

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/ui/Screen.h"

namespace engine {

std::shared_ptr<Texture2D> ScreenCapture::captureScreenshotAsTexture() {
    auto texture =
        std::make_shared<Texture2D>(Screen::width(), Screen::height(), TextureFormat::RGBA32, false);
    texture->readPixels(
        Rect(0.0f, 0.0f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())), 0, 0);
    texture->apply();
    return texture;
}

bool ScreenCapture::captureScreenshot(const std::string& path) {
    std::filesystem::path file(path);
    // An absolute path is used as given.
    if (file.is_relative()) file = std::filesystem::path(Application::persistentDataPath()) / file;
    const std::vector<uint8_t> png = captureScreenshotAsTexture()->encodeToPNG();
    // Returning before the stream opens leaves an existing file untouched, since opening with
    // trunc would empty it.
    if (png.empty()) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    if (!out) {
        Log::error("ScreenCapture::captureScreenshot: cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
