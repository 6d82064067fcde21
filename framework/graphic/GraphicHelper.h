#pragma once
// Colours to and from hexadecimal text, random colours, sprites over textures and colour grids,
// screenshots to PNG files and sharing a screenshot through the platform's share sheet.

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureSprite.h"
#include "engine/routine/Routine.h"

namespace Zelkor {

class GraphicHelper {
public:
    using Callback = std::function<void()>;
    // Hands the screenshot's path and the title to the platform's share sheet (iOS).
    using ShareFunc = std::function<void(const std::string& path, const std::string& title)>;

    static constexpr std::string_view hexDigits = "0123456789ABCDEF";

    // "FF8000" gives (1, 128/255, 0, 1): RRGGBB from the low 24 bits of the base-16 number, up to
    // 8 digits, alpha 1. A text that is not plain hexadecimal ("#FF8000", "", "G0") is logged and
    // gives opaque black.
    static engine::Color hexToColor(std::string_view hex);
    // Six upper-case digits RRGGBB of the truncated bytes, components clamped to [0, 1] first;
    // alpha is ignored: (1, 0.5, 0, 1) gives "FF7F00".
    static std::string colorToHex(engine::Color color);
    // Random red, green and blue in [0, 1] from the engine's source; alpha 1.
    static engine::Color randColor();
    // A sprite over the whole texture, pivot at the centre; none without a texture.
    static std::shared_ptr<engine::TextureSprite> texture2DToSprite(std::shared_ptr<engine::Texture2D> texture);
    // A new texture of that size and format filled with colors (row 0 at the bottom), and a sprite
    // over all of it with its pivot at (0, 0).
    static std::shared_ptr<engine::TextureSprite> colorToSprite(int32_t width, int32_t height,
                                                                std::span<const engine::Color> colors,
                                                                engine::TextureFormat format, bool mipmap,
                                                                bool linear);
    // Reads the screen into an RGB texture and writes it as PNG to the file; a failure is logged
    // ("Fail CaptureScreenShot") and swallowed.
    static void captureScreenShot(const std::string& fullPathFileName);
    // Has the engine save a screenshot under filename in the persistent data folder; returns
    // "file://" + that folder + "/" + filename.
    static std::string screenCapture(const std::string& filename);
    // Captures the screen at the end of the frame into filename in the persistent data folder
    // and shares it (Android share sheet, through the file provider of the application's
    // package); the callback runs in every case.
    static void shareScreenShotAndroid(engine::Ref<engine::Behaviour> owner, std::string title,
                                       std::string description, std::string filename, Callback callback);
    // The same on iOS: the capture is handed to shareFunc with the title.
    static void shareScreenShotIos(engine::Ref<engine::Behaviour> owner, std::string title,
                                   std::string description, std::string filename, ShareFunc shareFunc,
                                   Callback callback);

private:
    // captureScreenShot, telling whether the file was written.
    static bool writeScreenShot(const std::string& fullPathFileName);
    static engine::Routine coShareAndroid(std::string title, std::string description, std::string filename,
                                          Callback callback);
    static engine::Routine coShareIos(std::string title, std::string description, std::string filename,
                                      ShareFunc shareFunc, Callback callback);
};

}  // namespace Zelkor
