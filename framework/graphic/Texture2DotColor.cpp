/*
 * Shrinks or enlarges an image to a grid of colours. The ConvertTexture2Dots overloads form a
 * chain from image to sprite to texture, each handling its own missing input, and the last one
 * calls ResizeTexture, reads the pixels back and flips them if asked. ResizeTexture walks the
 * output pixels, maps each back to a source coordinate and lets the chosen filter pick or mix
 * source pixels there. Nothing is kept between calls, and the source is only read.
 */
#include "framework/graphic/Texture2DotColor.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/TextureSprite.h"
#include "framework/console/Console.h"

namespace Zelkor {

namespace {

// A size component as a whole pixel count in 1..kMaxSize; 0 when outside (NaN included).
int32_t pixelCount(float v) {
    // The negated comparison also catches NaN, which fails every comparison. Fractions are cut, so
    // 1.9 gives 1, and 0 can mean failure because a valid count is at least 1.
    if (!(v >= 1.0f) || v > static_cast<float>(engine::Texture2D::kMaxSize)) return 0;
    return static_cast<int32_t>(v);
}

// A sample coordinate as a pixel index inside 0..limit-1.
int32_t clampIndex(double v, int32_t limit) {
    // Both bounds are tested before the cast, so NaN, negative and very large values never reach
    // the integer conversion.
    if (!(v > 0.0)) return 0;
    if (v >= static_cast<double>(limit - 1)) return limit - 1;
    return static_cast<int32_t>(v);
}

}  // namespace

std::optional<Texture2DotColor::Colors> Texture2DotColor::ConvertTexture2Dots(engine::Ref<engine::Image> image,
                                                                             int32_t width, int32_t height,
                                                                             ImageFilterMode filter,
                                                                             bool isFlipVertical) {
    const engine::Image* img = image.get();
    if (!img) {
        engine::Log::normal("image is null");
        return std::nullopt;
    }
    // An image without a sprite is passed on as null and reported by the sprite overload.
    return ConvertTexture2Dots(img->sprite(), width, height, filter, isFlipVertical);
}

std::optional<Texture2DotColor::Colors> Texture2DotColor::ConvertTexture2Dots(
    const std::shared_ptr<engine::Sprite>& sprite, int32_t width, int32_t height, ImageFilterMode filter,
    bool isFlipVertical) {
    if (!sprite) {
        engine::Log::normal("image is null");
        return std::nullopt;
    }
    // Only a sprite made over a texture in memory has pixels to read.
    const auto* textured = dynamic_cast<const engine::TextureSprite*>(sprite.get());
    // A sprite of another kind becomes a null texture here, so the next overload reports it as
    // "texture2D is null".
    return ConvertTexture2Dots(textured ? textured->texture2D() : nullptr, width, height, filter, isFlipVertical);
}

std::optional<Texture2DotColor::Colors> Texture2DotColor::ConvertTexture2Dots(
    const std::shared_ptr<engine::Texture2D>& tex, int32_t width, int32_t height, ImageFilterMode filter,
    bool isFlipVertical) {
    if (!tex) {
        engine::Log::normal("texture2D is null");
        return std::nullopt;
    }
    const auto resized =
        ResizeTexture(tex, {static_cast<float>(width), static_cast<float>(height)}, filter);
    // A width or height below 1 ends here, since ResizeTexture has already logged it and returned
    // null.
    if (!resized) return std::nullopt;
    Colors colors = resized->getPixels();
    if (isFlipVertical) return FlipVerticalTexColor(colors, resized->width(), resized->height());
    return colors;
}

std::shared_ptr<engine::Texture2D> Texture2DotColor::ResizeTexture(const std::shared_ptr<engine::Texture2D>& source,
                                                                   engine::Vector2 size,
                                                                   ImageFilterMode filterMode) {
    if (!source) {
        engine::Log::normal("texture2D is null");
        return nullptr;
    }
    const int32_t outW = pixelCount(size.x);
    const int32_t outH = pixelCount(size.y);
    if (outW == 0 || outH == 0) {
        // An empty grid has no cells to average over.
        Console::error("ResizeTexture: size ({0}, {1}) holds no pixel", size.x, size.y);
        return nullptr;
    }
    const int32_t srcW = source->width();
    const int32_t srcH = source->height();
    const std::vector<engine::Color> src = source->getPixels();
    const auto pixel = [&](int32_t x, int32_t y) {
        // Rows lie one after another, so the index is y * srcW + x. Widening before the
        // multiplication keeps a large image from overflowing int32_t. There is no bounds check,
        // so callers must pass clamped coordinates.
        return src[static_cast<std::size_t>(y) * static_cast<std::size_t>(srcW) + static_cast<std::size_t>(x)];
    };
    // Source pixels per output pixel: 8 pixels shrunk to 4 give 2, and 2 enlarged to 4 give 0.5.
    const float cellX = static_cast<float>(srcW) / static_cast<float>(outW);
    const float cellY = static_cast<float>(srcH) / static_cast<float>(outH);

    std::vector<engine::Color> out(static_cast<std::size_t>(outW) * static_cast<std::size_t>(outH));
    for (std::size_t i = 0; i < out.size(); ++i) {
        // With outW = 4, index 6 is column 2 of row 1, the same row order that pixel uses.
        const auto col = static_cast<int32_t>(i % static_cast<std::size_t>(outW));
        const auto row = static_cast<int32_t>(i / static_cast<std::size_t>(outW));
        // Maps the cell's start, not its centre: column 3 of 4 over 8 source pixels gives 3 / 4 *
        // 8 = 6.
        const float sx = static_cast<float>(col) / static_cast<float>(outW) * static_cast<float>(srcW);
        const float sy = static_cast<float>(row) / static_cast<float>(outH) * static_cast<float>(srcH);
        switch (filterMode) {
            // Enlarging 2 pixels to 4 gives sx = 0, 0.5, 1 and 1.5, which round to 0, 0, 1 and 2.
            // The clamp turns the last into 1, so the output reads pixels 0, 0, 1, 1.
            case ImageFilterMode::Nearest:
                // Halves go to the even neighbour (the default rounding mode).
                out[i] = pixel(clampIndex(std::nearbyint(sx), srcW), clampIndex(std::nearbyint(sy), srcH));
                break;
            case ImageFilterMode::Biliner: {
                // At the far edge both neighbours may be the same pixel: with srcW = 2 and sx =
                // 1.5, ceil gives 2, which is clamped to 1, so the edge colour is repeated.
                const int32_t x0 = clampIndex(std::floor(sx), srcW), x1 = clampIndex(std::ceil(sx), srcW);
                const int32_t y0 = clampIndex(std::floor(sy), srcH), y1 = clampIndex(std::ceil(sy), srcH);
                // The weights are the fractions past the lower neighbour; a whole coordinate gives
                // 0 and takes that neighbour alone.
                const float fx = sx - std::floor(sx), fy = sy - std::floor(sy);
                // Here upper is row y0, the one with the smaller index; as row 0 is the bottom, it
                // lies below y1 in the picture.
                const engine::Color upper = engine::Color::lerp(pixel(x0, y0), pixel(x1, y0), fx);
                const engine::Color lower = engine::Color::lerp(pixel(x0, y1), pixel(x1, y1), fx);
                out[i] = engine::Color::lerp(upper, lower, fy);
                break;
            }
            // Averages a window one cell wide centred on the sample, and also serves filter values
            // outside the enum.
            case ImageFilterMode::Average:
            default: {
                // Bounds are widened to whole pixels and cut to the source, with the end excluded.
                // Shrinking 8 to 4, column 1 has sx = 2 and covers 1..3, so pixels 1 and 2; column
                // 0 would start at -1 and keeps pixel 0 only.
                const int32_t xFrom = std::max(static_cast<int32_t>(std::floor(sx - cellX * 0.5f)), 0);
                const int32_t xTo = std::min(static_cast<int32_t>(std::ceil(sx + cellX * 0.5f)), srcW);
                const int32_t yFrom = std::max(static_cast<int32_t>(std::floor(sy - cellY * 0.5f)), 0);
                const int32_t yTo = std::min(static_cast<int32_t>(std::ceil(sy + cellY * 0.5f)), srcH);
                engine::Color sum = engine::Color::clear();
                int32_t count = 0;
                for (int32_t y = yFrom; y < yTo; ++y)
                    for (int32_t x = xFrom; x < xTo; ++x, ++count) sum = sum + pixel(x, y);
                out[i] = count > 0 ? sum * (1.0f / static_cast<float>(count)) : engine::Color::clear();
                break;
            }
        }
    }
    auto texture = std::make_shared<engine::Texture2D>(outW, outH, engine::TextureFormat::RGBA32, false);
    texture->setPixels(out);
    texture->apply();
    return texture;
}

Texture2DotColor::Colors Texture2DotColor::FlipVerticalTexColor(std::span<const engine::Color> colors,
                                                                int32_t width, int32_t height) {
    // The negative tests must come first, since a negative size cast to size_t would become a huge
    // number. Colours beyond width x height are accepted but left out of the result.
    if (width < 0 || height < 0 ||
        colors.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height)) {
        Console::error("FlipVerticalTexColor: {0} colours do not fill {1} x {2}", colors.size(), width, height);
        return Colors(colors.begin(), colors.end());
    }
    const auto w = static_cast<std::size_t>(width);
    Colors flipped;
    flipped.reserve(w * static_cast<std::size_t>(height));
    // row is signed so that the countdown can pass 0 and stop; a height of 0 gives an empty grid.
    // For 3 x 2, the input order 0 1 2 3 4 5 becomes 3 4 5 0 1 2.
    for (int32_t row = height - 1; row >= 0; --row) {
        const auto start = colors.begin() + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(row) * w);
        flipped.insert(flipped.end(), start, start + static_cast<std::ptrdiff_t>(w));
    }
    return flipped;
}

}  // namespace Zelkor
