#pragma once
// A 2D texture with readable pixels: size, pixel format, pixels stored row by row with row 0
// at the bottom, read and written in colours or 8-bit colours, uploaded by apply(). Reads from
// the screen (headless: the blank screen, opaque black) and PNG encoding and decoding (libpng).
//
// Pixels are kept as 8-bit RGBA whatever the format; RGB24 and Alpha8 keep their unused
// channels at their fixed values (opaque alpha; white colour).

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/render/Color32.h"

namespace engine {

enum class TextureFormat : int32_t { Alpha8 = 1, RGB24 = 3, RGBA32 = 4, ARGB32 = 5 };

class Texture2D {
public:
    static constexpr int32_t kMaxSize = 16384;

    // A texture of that size, filled with transparent black (opaque for RGB24). Sizes outside
    // 1..kMaxSize are brought into range with an error.
    Texture2D(int32_t width, int32_t height, TextureFormat format = TextureFormat::RGBA32,
              bool mipChain = true, bool linear = false);

    int32_t width() const { return m_width; }
    int32_t height() const { return m_height; }
    TextureFormat format() const { return m_format; }
    bool mipChain() const { return m_mipChain; }
    bool linear() const { return m_linear; }
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }

    // Pixel (x, y), coordinates clamped to the texture (x right, y up from the bottom row).
    Color getPixel(int32_t x, int32_t y) const;
    Color32 getPixel32(int32_t x, int32_t y) const;
    // Writes pixel (x, y); outside the texture nothing is written.
    void setPixel(int32_t x, int32_t y, Color color);
    // Every pixel, row 0 (bottom) first.
    std::vector<Color> getPixels() const;
    std::vector<Color32> getPixels32() const;
    // Replaces every pixel; a list of another length than width x height logs an error and
    // changes nothing.
    void setPixels(std::span<const Color> colors);
    void setPixels32(std::span<const Color32> colors);
    // Uploads the pixels (counted: uploadCount()).
    void apply(bool updateMipmaps = true, bool makeNoLongerReadable = false);
    int32_t uploadCount() const { return m_uploads; }

    // Copies the screen's rectangle source (pixels, origin bottom left) into this texture at
    // (destX, destY); parts outside the screen or the texture are skipped. Headless the screen
    // is blank: opaque black.
    void readPixels(Rect source, int32_t destX, int32_t destY);

    // The pixels as a PNG file (top row first, as PNG stores them): RGB for RGB24, RGBA
    // otherwise. Empty on failure (logged).
    std::vector<uint8_t> encodeToPNG() const;
    // Replaces size and pixels with a decoded PNG (the format becomes RGBA32); false (logged,
    // texture unchanged) when the data is not a readable PNG.
    bool loadImage(std::span<const uint8_t> png);

private:
    std::size_t index(int32_t x, int32_t y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
    }
    Color32 fitFormat(Color32 c) const;

    std::string m_name;
    int32_t m_width;
    int32_t m_height;
    TextureFormat m_format;
    bool m_mipChain;
    bool m_linear;
    int32_t m_uploads = 0;
    std::vector<Color32> m_pixels;
};

}  // namespace engine
