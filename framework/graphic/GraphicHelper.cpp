/*
 * Converts colours to and from hexadecimal text, wraps textures and colour grids in sprites, and
 * takes and shares screenshots. There are two capture paths: writeScreenShot reads the screen into
 * a texture and encodes the PNG itself, while screenCapture leaves the saving to the engine. The
 * Android routine uses the first and the iOS routine the second. Both wait for the end of the
 * frame, delete the old file, capture, check that a file is there, share it and then run the
 * callback. The functions keep no state between calls, so a routine carries what it needs in its
 * own parameters.
 */
#include "framework/graphic/GraphicHelper.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "engine/core/Random.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/Application.h"
#include "engine/device/Share.h"
#include "engine/render/ScreenCapture.h"
#include "engine/routine/Wait.h"
#include "engine/ui/Screen.h"
#include "framework/console/Console.h"

namespace Zelkor {

namespace {

// A colour component as the byte (int)(c * 255), the component clamped to [0, 1] (NaN as 0).
int32_t toByte(float c) {
    // NaN is tested first because std::clamp would hand it back unchanged, and converting NaN to
    // an integer is undefined.
    const float clamped = std::isnan(c) ? 0.0f : std::clamp(c, 0.0f, 1.0f);
    // The cast truncates, so 0.5 gives 127 (127.5 cut down). The result stays in 0..255, which
    // colorToHex needs for exactly two digits.
    return static_cast<int32_t>(clamped * 255.0f);
}

bool isFile(const std::string& path) {
    // The error_code overload does not throw: a missing file or an unreadable path simply gives
    // false, as does a directory.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// A capture that fails must not leave an earlier screenshot behind to be shared in its place.
void removeOld(const std::string& path) {
    // A file that does not exist is no error here, and a failed removal is ignored.
    std::error_code ec;
    std::filesystem::remove(path, ec);
}

// The share routines and screenCapture build their paths here, so the file removed, written and
// checked is the same one.
std::string persistentPath(const std::string& filename) {
    return engine::Application::persistentDataPath() + "/" + filename;
}

}  // namespace

engine::Color GraphicHelper::hexToColor(std::string_view hex) {
    uint32_t n = 0;
    // Eight digits fill the 32 bits of n exactly. The cast to unsigned char is needed because
    // isxdigit is undefined for negative char values.
    const bool plain = !hex.empty() && hex.size() <= 8 && std::all_of(hex.begin(), hex.end(), [](char c) {
        return std::isxdigit(static_cast<unsigned char>(c)) != 0;
    });
    if (!plain) {
        Console::error("hexToColor: {0} is not a hexadecimal colour", std::string(hex));
        return engine::Color::black();
    }
    for (char c : hex) {
        // hexDigits holds upper-case letters only, so lower-case input is raised first. The check
        // above ensures that find hits, so its index is 0..15.
        const auto u = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        n = (n << 4) | static_cast<uint32_t>(hexDigits.find(u));
    }
    // Digits fill from the right: "FF" gives n = 255, which is pure blue, and in "80FF8000" the
    // leading 80 lands above bit 23 and is dropped.
    return {static_cast<float>((n >> 16) & 255u) / 255.0f, static_cast<float>((n >> 8) & 255u) / 255.0f,
            static_cast<float>(n & 255u) / 255.0f, 1.0f};
}

std::string GraphicHelper::colorToHex(engine::Color color) {
    std::string hex;
    // Each byte is split into its high and low four bits: 127 gives 7 and 15, written "7F".
    for (float c : {color.r, color.g, color.b}) {
        const int32_t byte = toByte(c);
        hex += hexDigits[static_cast<std::size_t>(byte >> 4)];
        hex += hexDigits[static_cast<std::size_t>(byte & 15)];
    }
    return hex;
}

engine::Color GraphicHelper::randColor() {
    const float r = engine::Random::range(0.0f, 1.0f);
    const float g = engine::Random::range(0.0f, 1.0f);
    const float b = engine::Random::range(0.0f, 1.0f);
    return {r, g, b, 1.0f};
}

std::shared_ptr<engine::TextureSprite> GraphicHelper::texture2DToSprite(std::shared_ptr<engine::Texture2D> texture) {
    if (!texture) return nullptr;
    // The size is read before the texture is moved into the call below, since the moved-from
    // pointer is null afterwards.
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::TextureSprite::create(std::move(texture), rect, {0.5f, 0.5f});
}

std::shared_ptr<engine::TextureSprite> GraphicHelper::colorToSprite(int32_t width, int32_t height,
                                                                    std::span<const engine::Color> colors,
                                                                    engine::TextureFormat format, bool mipmap,
                                                                    bool linear) {
    auto texture = std::make_shared<engine::Texture2D>(width, height, format, mipmap, linear);
    texture->setPixels(colors);
    texture->apply();
    const engine::Rect rect(0.0f, 0.0f, static_cast<float>(texture->width()), static_cast<float>(texture->height()));
    return engine::TextureSprite::create(std::move(texture), rect, {0.0f, 0.0f});
}

void GraphicHelper::captureScreenShot(const std::string& fullPathFileName) { (void)writeScreenShot(fullPathFileName); }

// Reads whatever the screen holds at the moment of the call; it does not wait for the frame to
// finish, so the caller chooses the time, as coShareAndroid does.
bool GraphicHelper::writeScreenShot(const std::string& fullPathFileName) {
    try {
        const int32_t width = engine::Screen::width();
        const int32_t height = engine::Screen::height();
        engine::Texture2D texture(width, height, engine::TextureFormat::RGB24, false);
        texture.readPixels(engine::Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)), 0, 0);
        texture.apply();
        const std::vector<uint8_t> png = texture.encodeToPNG();
        // Checked before the file is opened, because opening with trunc would already have emptied
        // an existing file.
        if (png.empty()) throw std::runtime_error("the screen did not encode as PNG");
        std::ofstream out(fullPathFileName, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
        // A failed open and a failed write both leave the stream in a failed state, so this one
        // test covers both.
        if (!out) throw std::runtime_error("cannot write " + fullPathFileName);
        Console::trace("Screenshot to: {0}", fullPathFileName);
        return true;
    } catch (const std::exception& e) {
        Console::error("Fail CaptureScreenShot");
        Console::exception(e);
        return false;
    }
}

// The returned location is built from the name alone and does not show that a file was written;
// coShareIos checks for that itself.
std::string GraphicHelper::screenCapture(const std::string& filename) {
    engine::ScreenCapture::captureScreenshot(persistentPath(filename));
    std::string location = "file://" + persistentPath(filename);
    Console::trace("Screenshot location=" + location);
    return location;
}

// The routine runs on owner, and its strings and callback are moved in by value because it
// outlives this call. With a null owner no routine starts, so the callback is not run either.
void GraphicHelper::shareScreenShotAndroid(engine::Ref<engine::Behaviour> owner, std::string title,
                                           std::string description, std::string filename, Callback callback) {
    if (engine::Behaviour* o = owner.get())
        o->startRoutine(coShareAndroid(std::move(title), std::move(description), std::move(filename),
                                       std::move(callback)));
    else
        Console::assert_(false, "owner is null");
}

void GraphicHelper::shareScreenShotIos(engine::Ref<engine::Behaviour> owner, std::string title,
                                       std::string description, std::string filename, ShareFunc shareFunc,
                                       Callback callback) {
    if (engine::Behaviour* o = owner.get())
        o->startRoutine(coShareIos(std::move(title), std::move(description), std::move(filename),
                                   std::move(shareFunc), std::move(callback)));
    else
        Console::assert_(false, "owner is null");
}

engine::Routine GraphicHelper::coShareAndroid(std::string title, std::string description, std::string filename,
                                              Callback callback) {
    // Waits until the frame is drawn, so that the capture shows a complete picture.
    co_await engine::endOfFrame();
    const std::string path = persistentPath(filename);
    removeOld(path);
    // Only this capture's file is shared, never one left from an earlier share.
    const bool captured = writeScreenShot(path);
    if (!captured || !isFile(path)) {
        Console::trace("Not exist screen shopt {0}", path);
    } else {
        Console::trace("share exist file {0}", path);
        // Failures while sharing, including the missing activity thrown just below, are logged
        // here so that the routine still reaches the callback.
        try {
            if (!engine::AndroidBridge::hasActivity()) throw std::runtime_error("no current activity to share from");
            engine::ShareRequest request;
            request.subject = title;
            request.text = description;
            request.filePath = path;
            request.mimeType = "image/png";
            request.chooserTitle = title;
            // Must match the authority under which the application's manifest declares its file
            // provider, or Android cannot resolve the shared file.
            request.fileAuthority = engine::Application::identifier() + ".fileprovider";
            // The receiver only needs to read the picture.
            request.grantsWrite = false;
            engine::Share::share(std::move(request));
        } catch (const std::exception& e) {
            Console::exception(e);
        }
    }
    // Reached after a share, a failed capture and a logged exception alike, so the callback cannot
    // tell from being called whether anything was shared.
    if (callback) callback();
    co_await engine::nextFrame();
}

engine::Routine GraphicHelper::coShareIos(std::string title, std::string description, std::string filename,
                                          ShareFunc shareFunc, Callback callback) {
    (void)description;  // the iOS share sheet takes the picture and the title only
    co_await engine::endOfFrame();
    removeOld(persistentPath(filename));
    const std::string path = screenCapture(filename);
    // The location is a file URL; the file itself lies behind the scheme.
    if (isFile(persistentPath(filename))) {
        Console::trace("share exist file {0}", path);
        try {
            if (shareFunc) shareFunc(path, title);
        } catch (const std::exception& e) {
            Console::exception(e);
        }
    } else {
        Console::trace("Not exist screen shopt {0}", path);
    }
    if (callback) callback();
}

}  // namespace Zelkor
