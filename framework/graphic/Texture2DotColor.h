#pragma once
// Resamples an image to a small grid of colours (pixel art dots) with one of three filters, and
// flips such a grid vertically. Grids are row by row, row 0 (the bottom) first.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector2.h"
#include "engine/render/Texture2D.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Image.h"
#include "framework/graphic/ImageFilterMode.h"

namespace Zelkor {

class Texture2DotColor {
public:
    using Colors = std::vector<engine::Color>;

    // The grid of the image's sprite's texture; none ("image is null" to the engine's log)
    // without an image.
    static std::optional<Colors> ConvertTexture2Dots(engine::Ref<engine::Image> image, int32_t width, int32_t height,
                                                     ImageFilterMode filter, bool isFlipVertical);
    // The grid of the sprite's texture; none without a sprite ("image is null") or without a
    // texture in memory ("texture2D is null").
    static std::optional<Colors> ConvertTexture2Dots(const std::shared_ptr<engine::Sprite>& sprite, int32_t width,
                                                     int32_t height, ImageFilterMode filter, bool isFlipVertical);
    // width x height colours sampled from tex, flipped when asked; none without a texture
    // ("texture2D is null") or for a size below 1.
    static std::optional<Colors> ConvertTexture2Dots(const std::shared_ptr<engine::Texture2D>& tex, int32_t width,
                                                     int32_t height, ImageFilterMode filter, bool isFlipVertical);
    // A new RGBA32 texture of size (whole pixels) without mip-maps sampled from source. Samples
    // past the source's edge read its last row or column. None (logged) without a source or for
    // a size outside 1..Texture2D::kMaxSize.
    static std::shared_ptr<engine::Texture2D> ResizeTexture(const std::shared_ptr<engine::Texture2D>& source,
                                                            engine::Vector2 size, ImageFilterMode filterMode);
    // The rows in reverse order: output row 0 is input row height - 1. A grid shorter than
    // width x height is logged and given back unchanged.
    static Colors FlipVerticalTexColor(std::span<const engine::Color> colors, int32_t width, int32_t height);
};

}  // namespace Zelkor
