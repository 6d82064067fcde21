/*
 * Holds an image in memory as 8-bit RGBA and converts it to and from colours and PNG data. Pixel
 * writes pass through fitFormat, which pins the channels the format lacks, so readers and the
 * encoder can take m_pixels as it stands. The vector always has width times height entries with
 * the bottom row first, and both PNG directions flip rows through a negative stride. Changes
 * happen in memory at once, while apply only counts uploads.
 */
#include "engine/render/Texture2D.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/ui/Screen.h"

namespace engine {

namespace {
// Brings a bad size into range instead of failing, so the constructor always has at least one
// pixel: 0 becomes 1 and 20000 becomes 16384, each with an error naming the dimension.
int32_t fitSize(int32_t v, const char* what) {
    if (v >= 1 && v <= Texture2D::kMaxSize) return v;
    Log::error(std::string("Texture2D: ") + what + " " + std::to_string(v) + " is outside 1.." +
               std::to_string(Texture2D::kMaxSize));
    return v < 1 ? 1 : Texture2D::kMaxSize;
}

// Whole pixel coordinate from a float, kept far from the int64 limits (NaN gives 0).
int64_t pixelCoord(float v, bool round) {
    // NaN is the one value unequal to itself; it must be caught here because clamp would let it
    // through and converting it to an integer is undefined.
    if (!(v == v)) return 0;
    const float c = std::clamp(v, -1.0e9f, 1.0e9f);
    return static_cast<int64_t>(round ? std::round(c) : std::floor(c));
}
}  // namespace

// The pixel fill reads m_width, m_height and m_format, so those members must stay declared before
// m_pixels in the class: members are initialised in declaration order.
Texture2D::Texture2D(int32_t width, int32_t height, TextureFormat format, bool mipChain, bool linear)
    : m_width(fitSize(width, "width")),
      m_height(fitSize(height, "height")),
      m_format(format),
      m_mipChain(mipChain),
      m_linear(linear),
      m_pixels(static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height), fitFormat(Color32())) {
}

// Sets the channels the format does not store: (10, 20, 30, 40) becomes (10, 20, 30, 255) for
// RGB24 and (255, 255, 255, 40) for Alpha8. The RGBA formats pass through unchanged.
Color32 Texture2D::fitFormat(Color32 c) const {
    switch (m_format) {
        case TextureFormat::RGB24:
            return {c.r, c.g, c.b, 255};
        case TextureFormat::Alpha8:
            return {255, 255, 255, c.a};
        default:
            return c;
    }
}

Color32 Texture2D::getPixel32(int32_t x, int32_t y) const {
    // Reads outside the texture repeat the edge, so x = -1 gives column 0. The clamp is valid
    // because the size is never below 1.
    return m_pixels[index(std::clamp(x, 0, m_width - 1), std::clamp(y, 0, m_height - 1))];
}

Color Texture2D::getPixel(int32_t x, int32_t y) const { return getPixel32(x, y).toColor(); }

void Texture2D::setPixel(int32_t x, int32_t y, Color color) {
    // Unlike the getters, a write outside is dropped rather than clamped, so drawing past the
    // border cannot smear the edge pixels.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    m_pixels[index(x, y)] = fitFormat(Color32::fromColor(color));
}

std::vector<Color> Texture2D::getPixels() const {
    std::vector<Color> out;
    out.reserve(m_pixels.size());
    for (Color32 c : m_pixels) out.push_back(c.toColor());
    return out;
}

std::vector<Color32> Texture2D::getPixels32() const { return m_pixels; }

void Texture2D::setPixels(std::span<const Color> colors) {
    // The length is checked before the first write, so a wrong list leaves no half-updated image.
    if (colors.size() != m_pixels.size()) {
        Log::error("Texture2D::setPixels: " + std::to_string(colors.size()) + " colours for " +
                   std::to_string(m_pixels.size()) + " pixels");
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) m_pixels[i] = fitFormat(Color32::fromColor(colors[i]));
}

void Texture2D::setPixels32(std::span<const Color32> colors) {
    if (colors.size() != m_pixels.size()) {
        Log::error("Texture2D::setPixels32: " + std::to_string(colors.size()) + " colours for " +
                   std::to_string(m_pixels.size()) + " pixels");
        return;
    }
    for (std::size_t i = 0; i < colors.size(); ++i) m_pixels[i] = fitFormat(colors[i]);
}

void Texture2D::apply(bool updateMipmaps, bool makeNoLongerReadable) {
    (void)updateMipmaps;
    (void)makeNoLongerReadable;
    ++m_uploads;
}

// Works in 64-bit coordinates so that large rectangles and offsets cannot overflow when added. The
// origin is floored and the size rounded: x = 2.7 with width 3.6 covers columns 2 to 5. A negative
// or zero size makes the loops run no times.
void Texture2D::readPixels(Rect source, int32_t destX, int32_t destY) {
    const int64_t rx = pixelCoord(source.x, false), ry = pixelCoord(source.y, false);
    const int64_t rw = pixelCoord(source.width, true), rh = pixelCoord(source.height, true);
    const int64_t sw = Screen::width(), sh = Screen::height();
    if (rx < 0 || ry < 0 || rx + rw > sw || ry + rh > sh)
        Log::error(
            "Texture2D::readPixels: the rectangle reaches outside the screen; only the part inside is read");
    // The blank screen colour in this texture's format; for Alpha8 it becomes opaque white.
    const Color32 blank = fitFormat({0, 0, 0, 255});
    for (int64_t sy = std::max<int64_t>(ry, 0); sy < std::min(ry + rh, sh); ++sy) {
        // The offset is taken from the unclipped origin, so clipping does not shift the picture.
        // With ry = -3 and destY = 0, screen row 0 lands in texture row 3, and rows 0 to 2 keep
        // their pixels.
        const int64_t ty = destY + (sy - ry);
        if (ty < 0 || ty >= m_height) continue;
        for (int64_t sx = std::max<int64_t>(rx, 0); sx < std::min(rx + rw, sw); ++sx) {
            const int64_t tx = destX + (sx - rx);
            if (tx < 0 || tx >= m_width) continue;
            m_pixels[index(static_cast<int32_t>(tx), static_cast<int32_t>(ty))] = blank;
        }
    }
}

std::vector<uint8_t> Texture2D::encodeToPNG() const {
    const bool rgb = m_format == TextureFormat::RGB24;
    const std::size_t channels = rgb ? 3 : 4;
    std::vector<uint8_t> packed;
    packed.reserve(m_pixels.size() * channels);
    // Rows are packed without padding, which is what the stride below assumes: a 5 pixel wide RGB
    // image takes 15 bytes a row.
    for (Color32 c : m_pixels) {
        packed.push_back(c.r);
        packed.push_back(c.g);
        packed.push_back(c.b);
        if (!rgb) packed.push_back(c.a);
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(m_width);
    image.height = static_cast<png_uint_32>(m_height);
    image.format = rgb ? PNG_FORMAT_RGB : PNG_FORMAT_RGBA;
    // A negative stride tells libpng that the buffer holds the bottom row first: it writes the
    // top row (our last) first, as PNG stores rows top-down.
    const auto stride = -static_cast<png_int_32>(static_cast<std::size_t>(m_width) * channels);
    png_alloc_size_t size = 0;
    // With no output buffer libpng only reports the size needed; the second call writes the data.
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, packed.data(), stride, nullptr)) {
        Log::error(std::string("Texture2D::encodeToPNG failed: ") + image.message);
        return {};
    }
    std::vector<uint8_t> out(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, packed.data(), stride, nullptr)) {
        Log::error(std::string("Texture2D::encodeToPNG failed: ") + image.message);
        return {};
    }
    // Cuts the buffer to the byte count the second call reported.
    out.resize(size);
    return out;
}

bool Texture2D::loadImage(std::span<const uint8_t> png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Reads only the header, so the size can be checked before memory is allocated for the pixels.
    if (png.empty() || !png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        Log::error(std::string("Texture2D::loadImage: not a readable PNG") +
                   (png.empty() ? "" : std::string(": ") + image.message));
        return false;
    }
    if (image.width < 1 || image.height < 1 || image.width > static_cast<png_uint_32>(kMaxSize) ||
        image.height > static_cast<png_uint_32>(kMaxSize)) {
        Log::error("Texture2D::loadImage: image size outside 1.." + std::to_string(kMaxSize));
        // Leaving before the read is finished means the decoder state has to be released by hand.
        png_image_free(&image);
        return false;
    }
    // Asks libpng to convert whatever the file holds, such as grey or palette images, to four
    // 8-bit channels, matching Color32.
    image.format = PNG_FORMAT_RGBA;
    const auto w = static_cast<int32_t>(image.width);
    const auto h = static_cast<int32_t>(image.height);
    std::vector<Color32> pixels(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    static_assert(sizeof(Color32) == 4, "Color32 is four packed bytes");
    // Bottom-up into our layout (negative stride: the PNG's top row lands in our last row).
    if (!png_image_finish_read(&image, nullptr, pixels.data(), -static_cast<png_int_32>(w * 4), nullptr)) {
        Log::error(std::string("Texture2D::loadImage: ") + image.message);
        png_image_free(&image);
        return false;
    }
    // Members change only after decoding has succeeded, which keeps the old image intact on
    // failure. The name, flags and upload count stay as they were.
    m_width = w;
    m_height = h;
    m_format = TextureFormat::RGBA32;
    m_pixels = std::move(pixels);
    return true;
}

}  // namespace engine
